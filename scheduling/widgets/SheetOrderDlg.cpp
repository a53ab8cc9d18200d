/*
 * Hosts the four rule pages in one tabbed dialog. Each page gets its model from a single
 * RulesSession built on the database and host, and the two week-grid pages also get the session's
 * frame. Page edits stay in the session. Only accept() saves them, and it closes the dialog only
 * when the save succeeds. In the browse form, OK is disabled and accept does nothing, so the
 * dialog can only be cancelled.
 */
#include "scheduling/widgets/SheetOrderDlg.h"

#include "platform/core/Database.h"
#include "platform/core/Prompts.h"
#include "scheduling/core/rules/RulesTexts.h"
#include "scheduling/widgets/MyPropertyPage12.h"
#include "scheduling/widgets/MyPropertyPage22.h"
#include "scheduling/widgets/MyPropertyPage42.h"
#include "scheduling/widgets/MyPropertyPage62.h"

#include <QHBoxLayout>
#include <QPushButton>
#include <QTabWidget>
#include <QVBoxLayout>

namespace {
constexpr int kWidth = 720;
constexpr int kHeight = 560;
} // namespace

CSheetOrderDlg::CSheetOrderDlg(CDatabase& db, IRulesHost& host, IPrompts& prompts, bool editable, QWidget* parent)
    : QDialog(parent), m_session(db, host), m_prompts(prompts), m_editable(editable)
{
    setWindowTitle(editable ? RulesTexts::EditCaption : RulesTexts::BrowseCaption);
    // The frame is read once, and both week-grid pages are built from this same copy.
    const sched::Frame frame = m_session.Frame();
    m_tabs = new QTabWidget(this);
    m_page12 = new CMyPropertyPage12(m_session.Limits(), m_tabs);
    m_page22 = new CMyPropertyPage22(m_session.Forbidden(), frame, m_tabs);
    m_page62 = new CMyPropertyPage62(m_session.Grades(), m_tabs);
    m_page42 = new CMyPropertyPage42(m_session.Teachers(), frame, m_tabs);
    // The tabs show the grades page before the teachers page, whatever order the pages were built
    // in.
    m_tabs->addTab(m_page12, RulesTexts::LimitsTab);
    m_tabs->addTab(m_page22, RulesTexts::ForbiddenTab);
    m_tabs->addTab(m_page62, RulesTexts::GradesTab);
    m_tabs->addTab(m_page42, RulesTexts::TeachersTab);

    m_ok = new QPushButton(RulesTexts::Ok, this);
    m_ok->setToolTip(RulesTexts::OkTip);
    // A browse form shows OK but disabled. accept() repeats the check, because Enter reaches
    // accept without the button.
    m_ok->setEnabled(editable);
    m_cancel = new QPushButton(RulesTexts::Cancel, this);
    m_cancel->setToolTip(RulesTexts::CancelTip);
    auto* buttons = new QHBoxLayout;
    buttons->addStretch();
    buttons->addWidget(m_ok);
    buttons->addWidget(m_cancel);
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(m_tabs);
    layout->addLayout(buttons);
    resize(kWidth, kHeight);

    connect(m_ok, &QPushButton::clicked, this, &CSheetOrderDlg::accept);
    connect(m_cancel, &QPushButton::clicked, this, &CSheetOrderDlg::reject);
}

void CSheetOrderDlg::accept()
{
    // Enter in the browse form saves nothing.
    if (!m_editable)
        return;
    try {
        // m_result is set only when Save returns. A throwing save leaves it unchanged and the
        // dialog open.
        m_result = m_session.Save();
    } catch (const DbError& e) {
        // The database's message follows the fixed prefix. After the warning the dialog stays
        // open, so the user's edits are not lost.
        m_prompts.Message(RulesTexts::SaveFailed + e.message(), RulesTexts::SaveFailedCaption, IPrompts::Icon::Warning);
        return;
    }
    QDialog::accept();
}
