/*
 * Declares the teacher rules page. It exposes its list, grid and controls, and takes grid clicks
 * and wish toggles as public slots.
 */
#pragma once

#include <QWidget>

class TeacherRulesPageModel;
class QCheckBox;
class QListWidget;
class QPushButton;
class RuleWeekGrid;
namespace sched { struct Frame; }

// The teachers page: forbidden cells in the week grid, the same-day wish by a double-click.
class CMyPropertyPage42 : public QWidget {
    Q_OBJECT
public:
    CMyPropertyPage42(TeacherRulesPageModel& model, const sched::Frame& frame, QWidget* parent = nullptr);

    QListWidget* Teachers() const { return m_list; }
    RuleWeekGrid* Grid() const { return m_grid; }
    QPushButton* ClearAllButton() const { return m_clearAll; }
    QCheckBox* OnlyShow() const { return m_onlyShow; }
    void ClickCell(int row, int column);
    void ToggleWish(int row);

private:
    void showList();

    TeacherRulesPageModel& m_model;
    QListWidget* m_list = nullptr;
    RuleWeekGrid* m_grid = nullptr;
    QPushButton* m_clearAll = nullptr;
    QCheckBox* m_onlyShow = nullptr;
    // Guards the list rebuild in showList against feeding its own row signals into the model.
    bool m_filling = false;
};
