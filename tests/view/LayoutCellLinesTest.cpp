#include "view/core/layout/CellLinesFit.h"

#include <gtest/gtest.h>

namespace {
// A font whose lines are twice its point size apart.
int TwicePoints(int points)
{
    return 2 * points;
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
