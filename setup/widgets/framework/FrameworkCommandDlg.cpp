/*
 * Wraps FrameworkDlg for FrameworkCommand::Run: the callback builds the dialog with the editable
 * flag it is given, runs it through runDialog and returns its results only after OK. A DbError
 * while the dialog's models load is shown as a critical message and yields no results, as does any
 * ending other than OK.
 */
#include "setup/widgets/framework/FrameworkCommandDlg.h"

#include "platform/core/Database.h"
#include "platform/core/Prompts.h"
#include "setup/core/framework/FrameworkCommand.h"
#include "setup/core/framework/FrameworkTexts.h"
#include "setup/widgets/framework/FrameworkDlg.h"

#include <memory>

FrameworkCommandDlg::FrameworkCommandDlg(CDatabase& db, IFrameworkHost& host, IFrameworkFollowUp& followUp,
                                         IPrompts& prompts, const QString& departmentsPath, QWidget* parent)
    : m_db(db), m_host(host), m_followUp(followUp), m_prompts(prompts), m_departmentsPath(departmentsPath),
      m_parent(parent)
{
    // By default exec() blocks until the dialog closes and returns its result code.
    runDialog = [](QDialog& d) { return d.exec(); };
}

bool FrameworkCommandDlg::Run()
{
    return FrameworkCommand::Run(m_host, m_followUp, [this](bool editable) -> std::optional<FrameworkResults> {
        std::unique_ptr<FrameworkDlg> dlg;
        try {
            dlg = std::make_unique<FrameworkDlg>(m_db, m_host, m_prompts, editable, m_departmentsPath, m_parent);
        } catch (const DbError& e) {
            m_prompts.Message(e.message(), HintCaption, IPrompts::Icon::Critical);
            return std::nullopt;
        }
        if (runDialog(*dlg) != QDialog::Accepted)
            return std::nullopt;
        return dlg->Results();
    });
}
