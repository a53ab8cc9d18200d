/*
 * Declares the dialog that edits custom departments and grades from starting lists the caller
 * passes in; the caller reads the edited lists back through Model(). The accessors expose each
 * control directly, and the list and arrow pointers refer to widgets that m_gradeLists creates.
 */
#pragma once

#include "setup/core/framework/CustomGradesModel.h"

#include <QDialog>

#include <memory>

class GradeCountLists;

class IPrompts;
class QComboBox;
class QListWidget;
class QPushButton;

// The custom departments and grades: grade keys department "^" grade with class counts; the
// departments are kept in major.txt for the next time.
class CustomGradesDlg : public QDialog {
    Q_OBJECT
public:
    // fromSubjectPage: it edits the grades shown on the subject page (caption "增删班级设置").
    CustomGradesDlg(const QStringList& departments, const QList<GradeCount>& grades, bool fromSubjectPage,
                    const QString& departmentsPath, IPrompts& prompts, QWidget* parent = nullptr);
    // Declared here but defined in the source file, because the unique_ptr<GradeCountLists> member
    // needs the complete type to be destroyed.
    ~CustomGradesDlg() override;

    const CustomGradesModel& Model() const { return m_model; }
    void accept() override;

    QComboBox* DepartmentBox() const { return m_department; }
    QComboBox* GradeBox() const { return m_grade; }
    QPushButton* DeleteDepartmentButton() const { return m_deleteDepartment; }
    QPushButton* AddButton() const { return m_add; }
    QPushButton* DeleteButton() const { return m_delete; }
    QListWidget* GradeList() const { return m_grades; }
    QListWidget* CountList() const { return m_counts; }
    QPushButton* UpButton() const { return m_up; }
    QPushButton* DownButton() const { return m_down; }

private:
    void showModel(int row);
    void addGrade();
    void deleteGrade();
    void stepCount(bool up);

    // Holds every edit; the widgets only mirror it through showModel.
    CustomGradesModel m_model;
    QString m_departmentsPath;
    IPrompts& m_prompts;
    QComboBox* m_department = nullptr;
    QComboBox* m_grade = nullptr;
    QPushButton* m_deleteDepartment = nullptr;
    QPushButton* m_add = nullptr;
    QPushButton* m_delete = nullptr;
    // m_grades, m_counts, m_up and m_down are copies of the pointers in m_gradeLists, and those
    // widgets are parented to this dialog.
    QListWidget* m_grades = nullptr;
    QListWidget* m_counts = nullptr;
    QPushButton* m_up = nullptr;
    QPushButton* m_down = nullptr;
    std::unique_ptr<GradeCountLists> m_gradeLists;
};
