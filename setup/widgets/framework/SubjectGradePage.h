/*
 * Declares the subject and grade page. It keeps references to a model and a prompts interface that
 * it does not own, offers accessors to its child widgets, and has a replaceable runner for the
 * custom grades dialog.
 */
#pragma once

#include <QWidget>

#include <functional>
#include <memory>

// Only declared here. That is why the destructor is defined in the source file, where unique_ptr
// can delete the complete type.
class GradeCountLists;

class IPrompts;
class QComboBox;
class QDialog;
class QLabel;
class QLineEdit;
class QListWidget;
class QPushButton;
class QToolButton;
class QAction;
class SubjectGradeModel;

// The first tab: school type, subjects and teacher groups, grades with their class counts.
// It shows the model and passes the user's acts to it.
class SubjectGradePage : public QWidget {
    Q_OBJECT
public:
    // model and prompts are stored as references and must outlive the page. departmentsPath is
    // read again each time the custom grades dialog opens.
    SubjectGradePage(SubjectGradeModel& model, IPrompts& prompts, bool editable, bool preTerm,
                     const QString& departmentsPath, QWidget* parent = nullptr);
    // Defined out of line so that m_gradeLists is destroyed where GradeCountLists is complete.
    ~SubjectGradePage() override;

    // Runs the custom grades dialog; tests replace it so that nothing blocks.
    std::function<int(QDialog&)> runDialog;

    // These let callers and tests drive the page and inspect it directly.
    QComboBox* TypeBox() const { return m_type; }
    QListWidget* SubjectList() const { return m_subjects; }
    QLineEdit* NameEdit() const { return m_name; }
    QToolButton* AddButton() const { return m_add; }
    QAction* AddGroupAction() const { return m_addGroup; }
    QAction* ImportAction() const { return m_import; }
    QAction* EditGradesAction() const { return m_editGrades; }
    QPushButton* DeleteButton() const { return m_delete; }
    QListWidget* GradeList() const { return m_grades; }
    QListWidget* CountList() const { return m_counts; }
    QPushButton* UpButton() const { return m_up; }
    QPushButton* DownButton() const { return m_down; }
    QLabel* TotalLabel() const { return m_total; }

private:
    void showModel();
    void onTypeActivated(int index);
    void openCustomGrades(bool fromTypeChoice);
    void addName(bool asGroup);
    void importFile();
    void deleteSubject();
    void stepCount(bool up);

    SubjectGradeModel& m_model;
    IPrompts& m_prompts;
    QString m_departmentsPath;
    QComboBox* m_type = nullptr;
    QListWidget* m_subjects = nullptr;
    QLineEdit* m_name = nullptr;
    QToolButton* m_add = nullptr;
    QAction* m_addGroup = nullptr;
    QAction* m_import = nullptr;
    QAction* m_editGrades = nullptr;
    QPushButton* m_delete = nullptr;
    // Copies of the widget pointers held by m_gradeLists, kept for the layout and the connections.
    QListWidget* m_grades = nullptr;
    QListWidget* m_counts = nullptr;
    QPushButton* m_up = nullptr;
    QPushButton* m_down = nullptr;
    QLabel* m_total = nullptr;
    // Must outlive the uses of m_grades, m_counts, m_up and m_down, which point at its widgets.
    std::unique_ptr<GradeCountLists> m_gradeLists;
};
