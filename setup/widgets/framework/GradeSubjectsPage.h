#pragma once

#include <QWidget>

class GradeSubjectsModel;
class IPrompts;
class QCheckBox;
class QComboBox;
class QLabel;
class QListWidget;
class QPushButton;
class QTableWidget;

// The third tab: the valid subjects of each grade with their weekly lessons, most important
// first. Open only in pre-term scheduling.
class GradeSubjectsPage : public QWidget {
    Q_OBJECT
public:
    GradeSubjectsPage(GradeSubjectsModel& model, IPrompts& prompts, bool open, QWidget* parent = nullptr);

    // Shows the model again after it was refreshed from the other pages.
    void ShowModel();

    QComboBox* GradeBox() const { return m_grade; }
    QListWidget* AvailableList() const { return m_available; }
    QTableWidget* ValidTable() const { return m_valid; }
    QPushButton* LessonsUpButton() const { return m_lessonsUp; }
    QPushButton* LessonsDownButton() const { return m_lessonsDown; }
    QPushButton* MoveUpButton() const { return m_moveUp; }
    QPushButton* MoveDownButton() const { return m_moveDown; }
    QCheckBox* LimitBox() const { return m_limit; }
    QLabel* TotalLabel() const { return m_total; }

private:
    void showItems(int row);
    void onAvailableDoubleClicked();
    void onValidDoubleClicked();

    GradeSubjectsModel& m_model;
    IPrompts& m_prompts;
    bool m_open = false;
    QComboBox* m_grade = nullptr;
    QListWidget* m_available = nullptr;
    QTableWidget* m_valid = nullptr;
    QPushButton* m_lessonsUp = nullptr;
    QPushButton* m_lessonsDown = nullptr;
    QPushButton* m_moveUp = nullptr;
    QPushButton* m_moveDown = nullptr;
    QCheckBox* m_limit = nullptr;
    QLabel* m_total = nullptr;
};
