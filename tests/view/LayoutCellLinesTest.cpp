#include "view/core/layout/CellLinesFit.h"

#include <gtest/gtest.h>

#include <QString>

#include <algorithm>
#include <functional>
#include <limits>

namespace {
// A font whose lines are twice its point size apart (at most the largest int).
int TwicePoints(int points)
{
    return int(std::min<long long>(2LL * points, std::numeric_limits<int>::max()));
}

CellLinesRequest Request(int lines, int chosen, int smallest = 9)
{
    return {lines, chosen, smallest, 17, TwicePoints};
}
} // namespace

TEST(LayoutCellLines, LinesByViewAndDisplayOption)
{
    struct Case { ViewMode mode; int option; int lines; };
    const Case cases[] = {
        {ViewMode::Class, 0, 1}, {ViewMode::Class, 1, 1}, {ViewMode::Class, 2, 2}, {ViewMode::Class, 3, 3},
        {ViewMode::Teacher, 3, 2}, {ViewMode::Room, 0, 3}, {ViewMode::Subject, 3, 1},
    };
    for (const Case& c : cases)
        EXPECT_EQ(CellLinesShown(c.mode, c.option), c.lines) << int(c.mode) << "/" << c.option;
}

// Eight periods and the noon separator in 600 pixels: rows of (600 - 33) * 5 / 41 = 69 pixels.
TEST(LayoutCellLines, TheFontShrinksUntilTheLinesFitTheRow)
{
    const GridGeometry g = GridGeometry::From(4, 4, 0, 5);
    const GridSizes share = ComputeGridSizes(g, 800, 600);
    ASSERT_EQ(share.lessonRowHeight, 69);
    struct Case { int lines; int chosen; int points; };
    const Case cases[] = {
        {1, 12, 12},  // 27 of 69 pixels
        {2, 12, 12},  // 51
        {3, 12, 11},  // 12 points need 75 pixels, 11 points 69
        {3, 16, 11},
        {3, 10, 10},
    };
    for (const Case& c : cases) {
        const CellLinesFit fit = FitCellLines(g, 800, 600, Request(c.lines, c.chosen));
        EXPECT_EQ(fit.points, c.points) << c.lines << "/" << c.chosen;
        EXPECT_LE(c.lines * TwicePoints(fit.points) + CellLinePadding, fit.sizes.lessonRowHeight);
        EXPECT_FALSE(fit.scrolls);
        EXPECT_EQ(fit.sizes.lessonRowHeight, share.lessonRowHeight);
        EXPECT_EQ(fit.sizes.dayColWidth, share.dayColWidth);
    }
}

// Below the smallest size the rows grow to hold the lines, the grid scrolls, and the day
// columns leave room for the scroll bar. A chosen size below the smallest stays as chosen.
TEST(LayoutCellLines, RowsGrowWhereTheSmallestSizeDoesNotFit)
{
    const GridGeometry g = GridGeometry::From(4, 4, 0, 5);
    struct Case { int chosen; int smallest; int points; };
    const Case cases[] = {{12, 9, 9}, {7, 9, 7}, {12, 12, 12}};
    for (const Case& c : cases) {
        const CellLinesFit fit = FitCellLines(g, 800, 300, Request(3, c.chosen, c.smallest));
        EXPECT_EQ(fit.points, c.points) << c.chosen << "/" << c.smallest;
        EXPECT_EQ(fit.sizes.lessonRowHeight, 3 * TwicePoints(c.points) + CellLinePadding);
        EXPECT_EQ(fit.sizes.separatorRowHeight, fit.sizes.lessonRowHeight / 5);
        EXPECT_TRUE(fit.scrolls);
        EXPECT_EQ(fit.sizes.dayColWidth, (800 - 2 * GridFixedPixels - 17) / 5);
    }
}

TEST(LayoutCellLines, NothingToFitKeepsTheWindowShare)
{
    const GridGeometry none = GridGeometry::From(0, 0, 0, 5);
    const CellLinesFit empty = FitCellLines(none, 800, 600, Request(3, 12));
    EXPECT_EQ(empty.points, 12);
    EXPECT_EQ(empty.sizes.lessonRowHeight, 0);
    EXPECT_FALSE(empty.scrolls);

    // A tiny window: the rows hold the lines at the smallest size rather than collapse.
    const CellLinesFit tiny = FitCellLines(GridGeometry::From(4, 4, 0, 5), 10, 10, Request(3, 12));
    EXPECT_EQ(tiny.points, 9);
    EXPECT_EQ(tiny.sizes.lessonRowHeight, 3 * 18 + CellLinePadding);
    EXPECT_GE(tiny.sizes.dayColWidth, 1);
}

// Windows of no size or less, and font measures of nothing or of huge heights: the sizes stay
// between the smallest and the chosen one, the rows and columns at least a pixel, the grid's
// height an int, and a huge chosen size is measured a few times only.
TEST(LayoutCellLines, EveryWindowAndMeasureGivesAUsableGrid)
{
    const GridGeometry g = GridGeometry::From(5, 5, 4, 7);
    const struct { int width, height; } windows[] = {{0, 0}, {-200, -300}, {800, -1}, {-1, 600}, {1, 1}};
    const struct { const char* name; std::function<int(int)> lineHeight; } measures[] = {
        {"twice", TwicePoints},
        {"nothing", [](int) { return 0; }},
        {"negative", [](int) { return -40; }},
        {"huge", [](int) { return std::numeric_limits<int>::max(); }},
    };
    for (const auto& w : windows)
        for (const auto& m : measures)
            for (const int chosen : {1, 12, std::numeric_limits<int>::max()}) {
                SCOPED_TRACE(QStringLiteral("%1x%2 %3 %4").arg(w.width).arg(w.height).arg(m.name).arg(chosen).toStdString());
                int measured = 0;
                CellLinesRequest request = Request(3, chosen);
                request.lineHeight = [&](int points) { ++measured; return m.lineHeight(points); };
                const CellLinesFit fit = FitCellLines(g, w.width, w.height, request);
                EXPECT_GE(fit.points, std::min(chosen, 9));
                EXPECT_LE(fit.points, chosen);
                EXPECT_GE(fit.sizes.lessonRowHeight, 1);
                EXPECT_GE(fit.sizes.separatorRowHeight, 1);
                EXPECT_GE(fit.sizes.dayColWidth, 1);
                const long long height = fit.sizes.headerRowHeight + (long long)g.Periods() * fit.sizes.lessonRowHeight
                                         + (long long)g.Separators() * fit.sizes.separatorRowHeight;
                EXPECT_LE(height, std::numeric_limits<int>::max());
                EXPECT_LE(measured, 40);
            }
}

// A huge chosen size still finds the largest that fits, as a point-by-point descent would.
TEST(LayoutCellLines, AHugeChosenSizeFindsTheLargestThatFits)
{
    const GridGeometry g = GridGeometry::From(4, 4, 0, 5);
    // 69-pixel rows (see above): three lines of 2 * 11 + 3 fit, of 2 * 12 do not.
    EXPECT_EQ(FitCellLines(g, 800, 600, Request(3, 1000000)).points, 11);
    EXPECT_EQ(FitCellLines(g, 800, 600, Request(1, std::numeric_limits<int>::max())).points, 33);
}
