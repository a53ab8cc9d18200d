#include "tests/support/DemoFrame.h"
#include "tests/support/ModelTestAccess.h"

#include "shell/core/frame/CommandIds.h"

#include <QFontMetrics>
#include <QScrollBar>

namespace {

// Every lesson of the class on show reads subject, teacher and room.
void FillWeek(DemoFrame& d, int morning, int afternoon)
{
    CourseModelState& s = Writable(d.model());
    s.morningPeriods = morning;
    s.afternoonPeriods = afternoon;
    s.eveningPeriods = 0;
    s.periodsPerDay = morning + afternoon;
    for (int p = 1; p <= s.periodsPerDay; ++p)
        for (int day = 1; day <= s.days; ++day) {
            WritableCell(d.model(), p, day) = QStringLiteral("信息技术_欧阳明华-实验楼201");
            WritableNote(d.model(), p, day).clear();
        }
    d.view()->LayoutGrid();
}

// Each lesson cell of the grid holds all its lines at the font it is drawn with.
void ExpectLinesFitRows(DemoFrame& d, int lines, const std::string& what)
{
    CMSFlexGrid* grid = d.view()->Grid();
    const GridGeometry g = d.view()->Geometry();
    int cells = 0;
    for (int p = 1; p <= g.Periods(); ++p)
        for (int day = 1; day <= g.Days(); ++day) {
            const QTableWidgetItem* item = grid->item(g.RowOfPeriod(p), GridGeometry::ColOfDay(day));
            ASSERT_TRUE(item) << what;
            ASSERT_EQ(item->text().count(QLatin1Char('\n')) + 1, lines) << what;
            const QFontMetrics metrics(item->font());
            const int row = grid->rowHeight(g.RowOfPeriod(p));
            // The text margin of a cell is one pixel above and below, its grid line one more.
            EXPECT_LE(lines * metrics.lineSpacing() + 3, row) << what << " period " << p << " day " << day;
            for (const QString& line : item->text().split(QLatin1Char('\n')))
                EXPECT_LE(metrics.horizontalAdvance(line), grid->columnWidth(GridGeometry::ColOfDay(day)) - 4)
                    << what << " " << line.toStdString();
            ++cells;
        }
    EXPECT_EQ(cells, g.Periods() * g.Days()) << what;
    // Rows that the window cannot hold are reached by scrolling, never cut off at the bottom.
    const int last = g.RowOfPeriod(g.Periods());
    const int bottom = grid->rowViewportPosition(last) + grid->rowHeight(last);
    if (bottom > grid->viewport()->height()) {
        EXPECT_GE(grid->verticalScrollBar()->maximum(), bottom - grid->viewport()->height()) << what;
    }
}

} // namespace

// At the main window's first size, in both modes, with seven and eight periods a day: the two
// and three lines of the display options fit their rows; one line keeps the chosen size.
TEST(GridCellLines, EveryShownLineFitsItsRowAtTheDefaultWindowSize)
{
    DemoFrame d;
    ASSERT_EQ(d.frame->size(), QSize(1150, 700));
    const int chosen = d.model().State().settings.fondSize;
    for (const int preTerm : {0, 1}) {
        d.frame->SetPreTermMode(preTerm);
        d.view()->Relayout();
        for (const auto& [morning, afternoon] : {std::pair{4, 3}, std::pair{4, 4}}) {
            FillWeek(d, morning, afternoon);
            const std::string what = "pre-term " + std::to_string(preTerm) + ", " + std::to_string(morning + afternoon)
                                     + " periods";
            d.command(CommandId::DisplayOptionFirst + 3);
            ExpectLinesFitRows(d, 3, what + ", three lines");
            d.command(CommandId::DisplayOptionFirst + 2);
            ExpectLinesFitRows(d, 2, what + ", two lines");
            d.command(CommandId::DisplayOptionFirst + 0);
            ExpectLinesFitRows(d, 1, what + ", one line");
            EXPECT_EQ(d.view()->CellFontPoints(), chosen) << what;
        }
    }
}
