#pragma once

#include <QWidget>

class GradeRulesPageModel;
class QCheckBox;
class QListWidget;
class QTableWidget;
class QToolButton;

// The grade distribution page: the four columns of the shown grade's subjects as one table, the
// up and down buttons of three of them, and the adjacent-day switch.
class CMyPropertyPage62 : public QWidget {
    Q_OBJECT
public:
    enum Button { GroupsUp, GroupsDown, MorningUp, MorningDown, AfternoonUp, AfternoonDown, ButtonCount };

    CMyPropertyPage62(GradeRulesPageModel& model, QWidget* parent = nullptr);

    QListWidget* Grades() const { return m_grades; }
    QTableWidget* Table() const { return m_table; }
    QToolButton* ButtonAt(Button b) const { return m_buttons[b]; }
    QCheckBox* AdjacentDays() const { return m_adjacent; }

private:
    void showRows();
    void press(Button b);

    GradeRulesPageModel& m_model;
    QListWidget* m_grades = nullptr;
    QTableWidget* m_table = nullptr;
    QToolButton* m_buttons[ButtonCount] = {};
    QCheckBox* m_adjacent = nullptr;
    bool m_filling = false;
};
