/*
 * Builds the flex grid that shows a WeekMarks week. Row 0 is the header and column 0 the selector.
 * Columns 1 and 2 hold each period's section and number on grey, and the day columns are on white.
 * The grid itself holds no marks. ShowMarks writes a mark text into each day cell from a
 * WeekMarks, and a click is passed on as cellChosen with the grid's current row and column, for
 * the page's model to interpret.
 */
#include "scheduling/widgets/RuleWeekGrid.h"

#include "scheduling/core/rules/RulesTexts.h"
#include "scheduling/core/rules/WeekMarks.h"

namespace {
constexpr quint32 kWhite = 0x00FFFFFF;
constexpr quint32 kGrey = 0x00DCDCDC;   // red, green, blue 220
constexpr short kCentred = 4;
constexpr long kSelectorTwips = 300;
constexpr long kColumnTwips = 700;
constexpr long kRowTwips = 330;
} // namespace

RuleWeekGrid::RuleWeekGrid(const sched::Frame& frame, QWidget* parent)
    : CMSFlexGrid(parent)
{
    const QList<WeekGridRowLabel> rows = WeekGridRowLabels(frame);
    const QStringList header = WeekGridHeader(frame);
    SetRedraw(false);
    // One more row and column than the labels, for the header row and the selector column.
    SetRows(long(rows.size()) + 1);
    SetCols(long(header.size()) + 1);
    // Column -1 sets every column's width first, and then the selector column is narrowed.
    // Swapping the two calls would leave the selector as wide as a day.
    SetColWidth(-1, kColumnTwips);
    SetColWidth(0, kSelectorTwips);
    SetRowHeight(-1, kRowTwips);
    // Header text c goes to column c + 1: the section and period titles land in columns 1 and 2,
    // and the day names from column 3 on.
    for (int c = 0; c < header.size(); ++c) {
        SetRow(0);
        SetCol(c + 1);
        SetCellAlignment(kCentred);
        SetText(header[c]);
    }
    for (int r = 1; r <= rows.size(); ++r) {
        SetRow(r);
        for (int c = 1; c <= header.size(); ++c) {
            SetCol(c);
            SetCellAlignment(kCentred);
            // Columns 1 and 2 are label columns and get the grey background. The day columns stay
            // white.
            SetCellBackColor(c <= 2 ? kGrey : kWhite);
        }
        SetCol(1);
        SetText(rows[r - 1].section);
        SetCol(2);
        SetText(QString::number(rows[r - 1].number));
    }
    // The grid is left on the corner cell after the setup.
    SetRow(0);
    SetCol(0);
    SetRedraw(true);
    // The flex grid's click has already moved its current cell, so GetRow and GetCol give the
    // clicked cell.
    connect(this, &CMSFlexGrid::Click, this, [this] { emit cellChosen(int(GetRow()), int(GetCol())); });
}

void RuleWeekGrid::ShowMarks(const WeekMarks& marks)
{
    // Writing text needs SetRow and SetCol, which move the current cell that the click handler
    // reads. The cell is saved here and restored below.
    const long row = GetRow(), col = GetCol();
    SetRedraw(false);
    // Both loops also stop at the grid's own size, so marks for a larger frame cannot write past
    // the last row or column.
    for (int p = 1; p <= marks.periods() && p < GetRows(); ++p) {
        SetRow(p);
        for (int d = 1; d <= marks.days() && d + 2 < GetCols(); ++d) {
            SetCol(d + 2);
            SetText(marks.At(p, d) ? RulesTexts::Mark : QString());
        }
    }
    SetRow(row);
    SetCol(col);
    SetRedraw(true);
}
