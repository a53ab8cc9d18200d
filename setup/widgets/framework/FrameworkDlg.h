#pragma once

#include "setup/core/framework/FrameworkHost.h"
#include "setup/core/framework/GradeSubjectsModel.h"
#include "setup/core/framework/SubjectGradeModel.h"

#include <QDialog>

class CDatabase;
class IPrompts;
class QPushButton;
class QTabWidget;
class SubjectGradePage;
class PeriodsPage;
class GradeSubjectsPage;

// The framework dialog: school type, subjects and grades; periods; grade subjects. OK saves
// them in their fixed order and may keep the dialog open. The models read the tables here,
// so the constructor throws DbError when they cannot be read.
class FrameworkDlg : public QDialog {
    Q_OBJECT
public:
    FrameworkDlg(CDatabase& db, IFrameworkHost& host, IPrompts& prompts, bool editable,
                 const QString& departmentsPath, QWidget* parent = nullptr);

    const FrameworkResults& Results() const { return m_results; }

    // Enter and OK save only in the editable form; Esc and the close box do nothing during
    // the first-run setup, which must not be cancelled.
    void accept() override;
    void reject() override;

    QTabWidget* Tabs() const { return m_tabs; }
    QPushButton* OkButton() const { return m_ok; }
    QPushButton* CancelButton() const { return m_cancel; }
    SubjectGradePage* SubjectPage() const { return m_subjectPage; }
    PeriodsPage* PeriodPage() const { return m_periodPage; }
    GradeSubjectsPage* GradeSubjectPage() const { return m_gradeSubjectPage; }

private:
    void onTabChanged(int index);

    CDatabase& m_db;
    IFrameworkHost& m_host;
    IPrompts& m_prompts;
    bool m_editable;
    bool m_cancelLocked;
    SubjectGradeModel m_subjects;
    GradeSubjectsModel m_gradeSubjects;
    FrameworkResults m_results;
    QTabWidget* m_tabs = nullptr;
    QPushButton* m_ok = nullptr;
    QPushButton* m_cancel = nullptr;
    SubjectGradePage* m_subjectPage = nullptr;
    PeriodsPage* m_periodPage = nullptr;
    GradeSubjectsPage* m_gradeSubjectPage = nullptr;
};
