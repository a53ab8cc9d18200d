#pragma once

#include <QWidget>

class CAssignmentModel;
class IPrompts;
class QCheckBox;
class QComboBox;
class QListWidget;
class QPushButton;

// Step 2 of the teacher wizard: grades, classes, the items of the selected class, and the
// candidate teachers, with the buttons of the page. It shows the assignment model and forwards
// the user's acts to it.
class CAssignmentsPage : public QWidget {
    Q_OBJECT
public:
    CAssignmentsPage(CAssignmentModel& model, IPrompts& prompts, QWidget* parent = nullptr);
    void Refresh();

    QComboBox* gradeChooser() const { return m_grades; }
    QListWidget* classList() const { return m_classes; }
    QListWidget* itemList() const { return m_items; }
    QListWidget* candidateList() const { return m_candidates; }
    QComboBox* candidateChooser() const { return m_chooser; }
    QPushButton* autoAssignButton() const { return m_auto; }
    QPushButton* deleteButton() const { return m_delete; }
    QPushButton* adjustButton() const { return m_adjust; }
    QPushButton* refreshButton() const { return m_refresh; }
    QCheckBox* jointBox() const { return m_joint; }

private:
    CAssignmentModel& m_model;
    IPrompts& m_prompts;
    QComboBox* m_grades;
    QListWidget* m_classes;
    QListWidget* m_items;
    QListWidget* m_candidates;
    QComboBox* m_chooser;
    QPushButton* m_auto;
    QPushButton* m_delete;
    QPushButton* m_adjust;
    QPushButton* m_refresh;
    QCheckBox* m_joint;
};
