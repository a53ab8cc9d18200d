#pragma once

#include "platform/widgets/MSFlexGrid.h"
#include "scheduling/core/Frame.h"

class WeekMarks;

// The week grid of the two cell-marking rule pages: header row, selector column, section and
// period columns, and one "X" per marked day cell.
class RuleWeekGrid : public CMSFlexGrid {
    Q_OBJECT
public:
    RuleWeekGrid(const sched::Frame& frame, QWidget* parent = nullptr);
    void ShowMarks(const WeekMarks& marks);

signals:
    // A click on a cell, by grid row and column.
    void cellChosen(int row, int column);
};
