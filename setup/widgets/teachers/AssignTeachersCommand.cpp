/*
 * Runs one teacher wizard session. It opens the wizard over the database, shows its dialog modally
 * only if the wizard opened, and returns the wizard's change code however the dialog closed.
 */
#include "setup/widgets/teachers/AssignTeachersCommand.h"

#include "setup/widgets/teachers/TeacherWizardDlg.h"

CAssignTeachersCommand::CAssignTeachersCommand(CDatabase& db, ITeacherWizardHost& host, IPrompts& prompts, QWidget* parent)
    : m_db(db), m_host(host), m_prompts(prompts), m_parent(parent)
{
}

int CAssignTeachersCommand::Run(const CTeacherWizard::Options& options)
{
    CTeacherWizard wizard(m_db, m_host, m_prompts);
    if (!wizard.Open(options))
        return 0;
    CTeacherWizardDlg dialog(wizard, m_prompts, m_parent);
    dialog.exec();
    return wizard.ChangeCode();
}
