/*
 * Declares the forbidden cells page. It exposes its widgets, and its ClickCell slot receives the
 * grid's cell clicks.
 */
#pragma once

#include <QWidget>

class ForbiddenPageModel;
class QCheckBox;
class QComboBox;
class QLabel;
class QListWidget;
class QPushButton;
class RuleWeekGrid;
namespace sched { struct Frame; }

// The forbidden cells page of subjects and teacher groups.
class CMyPropertyPage22 : public QWidget {
    Q_OBJECT
public:
    CMyPropertyPage22(ForbiddenPageModel& model, const sched::Frame& frame, QWidget* parent = nullptr);

    QListWidget* Names() const { return m_names; }
    QComboBox* Ranges() const { return m_ranges; }
    QComboBox* Classes() const { return m_classes; }
    RuleWeekGrid* Grid() const { return m_grid; }
    QLabel* RangesLabel() const { return m_label; }
    QPushButton* ClearButton() const { return m_clear; }
    QCheckBox* OnlyShow() const { return m_onlyShow; }
    // A click on a grid cell.
    void ClickCell(int row, int column);

private:
    void showNames();
    void showName();
    void showRange();

    ForbiddenPageModel& m_model;
    QListWidget* m_names = nullptr;
    QComboBox* m_ranges = nullptr;
    QComboBox* m_classes = nullptr;
    RuleWeekGrid* m_grid = nullptr;
    QLabel* m_label = nullptr;
    QPushButton* m_clear = nullptr;
    QCheckBox* m_onlyShow = nullptr;
    // Set while the name list is rebuilt, so the list's own change signals are not taken as the
    // user choosing a name.
    bool m_filling = false;
};
