#pragma once

#include <QDialog>

class CAssignmentsPage;
class CMembersPage;
class CRosterPage;
class CTeacherWizard;
class IPrompts;
class QCheckBox;
class QPushButton;
class QStackedWidget;

// "教师 增删分配": the three teacher pages over one area, moved by Back and Next, closed by
// Finish or Cancel. The steps and saves are the core wizard's; this window mirrors them.
class CTeacherWizardDlg : public QDialog {
    Q_OBJECT
public:
    // wizard must be open (CTeacherWizard::Open).
    CTeacherWizardDlg(CTeacherWizard& wizard, IPrompts& prompts, QWidget* parent = nullptr);

    // Enter on the default button finishes only where Finish is offered, and only once the saves
    // succeeded; Esc and the close box cancel.
    void accept() override;

    QPushButton* backButton() const { return m_back; }
    QPushButton* nextButton() const { return m_next; }
    QPushButton* finishButton() const { return m_finish; }
    QCheckBox* autoSaveBox() const { return m_autoSave; }
    CRosterPage* rosterPage() const { return m_roster; }
    CMembersPage* membersPage() const { return m_members; }
    CAssignmentsPage* assignmentsPage() const { return m_assignments; }

private:
    void showStep();

    CTeacherWizard& m_wizard;
    QStackedWidget* m_stack;
    CRosterPage* m_roster;
    CMembersPage* m_members;
    CAssignmentsPage* m_assignments;
    QPushButton* m_back;
    QPushButton* m_next;
    QPushButton* m_finish;
    QPushButton* m_cancel;
    QCheckBox* m_autoSave;
};
