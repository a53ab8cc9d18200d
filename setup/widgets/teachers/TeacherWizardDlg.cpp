/*
 * Places the roster, members and assignment pages on a stacked widget and drives them from
 * CTeacherWizard. Back and Next ask the wizard to move, and when it does, showStep refreshes only
 * the new step's page and mirrors the wizard's caption, button states and auto-save flag. Finish
 * goes through accept, which closes only when the wizard's Finish succeeds. The members page reads
 * the roster's names through a callback, so names changed on step 0 appear on step 1.
 */
#include "setup/widgets/teachers/TeacherWizardDlg.h"

#include "setup/widgets/teachers/AssignmentsPage.h"
#include "setup/widgets/teachers/MembersPage.h"
#include "setup/widgets/teachers/RosterPage.h"

#include "setup/core/teachers/TeacherTexts.h"
#include "setup/core/teachers/TeacherWizard.h"

#include <QCheckBox>
#include <QHBoxLayout>
#include <QPushButton>
#include <QStackedWidget>
#include <QVBoxLayout>

namespace {
// 490 x 308 dialog units at the usual dialog font.
constexpr int kWidth = 740;
constexpr int kHeight = 500;
} // namespace

CTeacherWizardDlg::CTeacherWizardDlg(CTeacherWizard& wizard, IPrompts& prompts, QWidget* parent)
    : QDialog(parent), m_wizard(wizard), m_stack(new QStackedWidget(this)),
      m_roster(new CRosterPage(wizard.roster, prompts, m_stack)),
      m_members(new CMembersPage(wizard.members, [&wizard] { return wizard.roster.Names(); }, m_stack)),
      m_assignments(new CAssignmentsPage(wizard.assignments, prompts, m_stack)),
      m_back(new QPushButton(TeacherTexts::Back, this)),
      m_next(new QPushButton(TeacherTexts::Next, this)),
      m_finish(new QPushButton(TeacherTexts::Finish, this)),
      m_cancel(new QPushButton(TeacherTexts::Cancel, this)),
      m_autoSave(new QCheckBox(TeacherTexts::AutoSave, this))
{
    resize(kWidth, kHeight);
    // Adding the pages in this order makes each stack index equal the wizard step, which showStep
    // relies on.
    m_stack->addWidget(m_roster);
    m_stack->addWidget(m_members);
    m_stack->addWidget(m_assignments);
    // These buttons never become default on focus, so Enter always reaches Finish and thus accept.
    for (QPushButton* b : {m_back, m_next, m_cancel})
        b->setAutoDefault(false);
    m_finish->setDefault(true);

    auto* layout = new QVBoxLayout(this);
    layout->addWidget(m_stack, 1);
    auto* row = new QHBoxLayout;
    row->addWidget(m_autoSave);
    row->addStretch();
    for (QPushButton* b : {m_back, m_next, m_finish, m_cancel})
        row->addWidget(b);
    layout->addLayout(row);

    // Whether the box can be used is read once, while its check is reset from the flow on every
    // step.
    m_autoSave->setEnabled(m_wizard.flow.AutoSaveEnabled());
    connect(m_autoSave, &QCheckBox::toggled, this, [this](bool on) { m_wizard.flow.SetAutoSave(on); });
    connect(m_next, &QPushButton::clicked, this, [this] {
        if (m_wizard.Next())
            showStep();
    });
    connect(m_back, &QPushButton::clicked, this, [this] {
        if (m_wizard.Back())
            showStep();
    });
    // Finish goes through the overridden accept, not straight to QDialog::accept.
    connect(m_finish, &QPushButton::clicked, this, &CTeacherWizardDlg::accept);
    connect(m_cancel, &QPushButton::clicked, this, &QDialog::reject);
    showStep();
}

void CTeacherWizardDlg::accept()
{
    // The dialog stays open when Finish fails.
    if (m_wizard.Finish())
        QDialog::accept();
}

void CTeacherWizardDlg::showStep()
{
    const int step = m_wizard.flow.Step();
    // Any step other than 0 or 1 refreshes the assignment page.
    if (step == 0)
        m_roster->Refresh();
    else if (step == 1)
        m_members->Refresh();
    else
        m_assignments->Refresh();
    m_stack->setCurrentIndex(step);
    setWindowTitle(m_wizard.flow.Caption());
    m_back->setEnabled(m_wizard.flow.BackEnabled());
    m_next->setEnabled(m_wizard.flow.NextEnabled());
    m_finish->setEnabled(m_wizard.flow.FinishEnabled());
    // Not blocked, so a changed check calls SetAutoSave with the value just read from the flow.
    m_autoSave->setChecked(m_wizard.flow.AutoSave());
}
