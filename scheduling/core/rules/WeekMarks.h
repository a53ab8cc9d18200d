#pragma once

#include "school/formats/ForbiddenCellText.h"
#include "scheduling/core/Frame.h"

#include <QList>
#include <QString>
#include <QVector>

// The "X" marks of the week grid that the two cell-marking rule pages share. Grid row 0 is the
// header and row r the r-th period of the day; column 0 selects a period, columns 1 and 2 name
// the section and the period within it, column d + 2 is day d.
class WeekMarks {
public:
    explicit WeekMarks(const sched::Frame& frame = {});

    int periods() const { return m_periods; }
    int days() const { return m_days; }
    bool At(int period, int day) const;
    void Clear();
    // Cells outside the week are not shown.
    void SetCells(const QList<CellPos>& cells);
    // The marked cells in ascending period, then day.
    QList<CellPos> Marked() const;

    // A click on the grid: a day cell toggles; the corner toggles the whole week keyed on
    // period 1 Monday, column 0 a period keyed on its Monday, row 0 a day keyed on period 1.
    // Columns 1 and 2 do nothing. TRUE when a mark changed.
    bool Click(int row, int column);

private:
    void setAll(bool on, int period, int day);   // 0 = every period or day
    int m_periods = 0;
    int m_days = 0;
    QVector<bool> m_marks;
};

// The texts of columns 1 and 2 of period row r (1-based): "上午", "下午" or "晚上" on each
// section's first row, and the period's number within its section.
struct WeekGridRowLabel {
    QString section;
    int number = 0;
};
QList<WeekGridRowLabel> WeekGridRowLabels(const sched::Frame& frame);
// Row 0: "时段", "节次", then "一" to "日" as far as the week reaches.
QStringList WeekGridHeader(const sched::Frame& frame);
