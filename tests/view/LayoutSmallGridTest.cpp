/*
 * Tests the small timetable grid. MakeSmallGridLayout turns morning, afternoon and evening period
 * counts plus a day count into grid size, per-row numbers and labels, and merged spans.
 * MakeSmallGridGeometry sizes the rows and columns, and SplitSmallGridOwners and
 * SmallGridRequestOfCell pull a teacher or room out of cell text. CollectSmallGridStars counts,
 * for each period and day, the cells that match the chosen owners.
 */
#include "view/core/layout/SmallGridLayout.h"

#include <gtest/gtest.h>

namespace {

// The first two entries of a column belong to the title and heading rows, so mid(2) leaves only
// the period rows.
QStringList PeriodRows(const QStringList& column)
{
    return column.mid(2);
}

// Linear scan of the spans; a span matches only when its origin and both sizes all agree.
bool HasSpan(const SmallGridLayout& l, int row, int col, int rowSpan, int colSpan)
{
    for (const auto& s : l.spans)
        if (s.row == row && s.col == col && s.rowSpan == rowSpan && s.colSpan == colSpan)
            return true;
    return false;
}

} // namespace

TEST(LayoutSmallGrid, FrameLayouts)
{
    // With 4 + 3 + 2 = 9 period rows plus the title and heading rows there are 11 rows, and 5 days
    // plus the label and number columns give 7 columns.
    const SmallGridLayout l = MakeSmallGridLayout(4, 3, 2, 5);
    EXPECT_EQ(l.rows, 11);
    EXPECT_EQ(l.cols, 7);
    // Numbering restarts at 1 in each part of the day, and only the first row of a part carries
    // its label.
    EXPECT_EQ(PeriodRows(l.numbers).join(' '), QStringLiteral("1 2 3 4 1 2 3 1 2"));
    EXPECT_EQ(PeriodRows(l.labels).join(','), QStringLiteral("上,,,,下,,,晚,"));
    // The title spans all 7 columns, the heading merges the two left columns, and each part's
    // label column spans its period count: 4 rows from row 2, 3 from row 6 and 2 from row 9.
    EXPECT_TRUE(HasSpan(l, 0, 0, 1, 7));
    EXPECT_TRUE(HasSpan(l, 1, 0, 1, 2));
    EXPECT_TRUE(HasSpan(l, 2, 0, 4, 1));
    EXPECT_TRUE(HasSpan(l, 6, 0, 3, 1));
    EXPECT_TRUE(HasSpan(l, 9, 0, 2, 1));
    EXPECT_EQ(l.headings.join(','), QStringLiteral("节次,节次,一,二,三,四,五"));

    const SmallGridLayout six = MakeSmallGridLayout(6, 0, 0, 5);
    EXPECT_TRUE(HasSpan(six, 2, 0, 6, 1));

    // Seven days plus the two left columns give 9 columns.
    const SmallGridLayout one = MakeSmallGridLayout(1, 3, 0, 7);
    EXPECT_EQ(one.cols, 9);
    EXPECT_EQ(one.spans.size(), 3); // title, heading, afternoon: the one-period morning is not merged
    // With a single morning period, the afternoon label falls on the very next row, index 3.
    EXPECT_EQ(one.labels[2], QStringLiteral("上"));
    EXPECT_EQ(one.labels[3], QStringLiteral("下"));
}

TEST(LayoutSmallGrid, LongDaysShowTheirFirstTwelvePeriods)
{
    // 8 + 6 = 14 periods exceed the grid, so the layout is cut. Its rows are capped at
    // SmallGridMaxRows and only 12 periods are shown.
    const SmallGridLayout l = MakeSmallGridLayout(8, 6, 0, 5);
    EXPECT_TRUE(l.cut);
    EXPECT_EQ(l.rows, SmallGridMaxRows);
    EXPECT_EQ(l.shownPeriods, 12);
    EXPECT_TRUE(HasSpan(l, 10, 0, 4, 1)); // afternoon cut to the rows that remain
    // 4 + 4 + 4 = 12 periods fit exactly, so nothing is cut.
    EXPECT_FALSE(MakeSmallGridLayout(4, 4, 4, 5).cut);
}

TEST(LayoutSmallGrid, Geometry)
{
    // The row height is 10 for a height of 110 split over 11 rows, and the column widths are
    // pinned by the expressions written below.
    const SmallGridGeometry g = MakeSmallGridGeometry(206, 110, 11, 7);
    EXPECT_EQ(g.rowHeight, 10);
    EXPECT_EQ(g.dayColWidth, 200 / 6);
    EXPECT_EQ(g.labelColWidth, 200 / 6 / 2 + 3);
    // Background scheme 1 gives a white day cell and scheme 2 a black one.
    EXPECT_EQ(SmallDayCellBack(1), MakeColorRef(255, 255, 255));
    EXPECT_EQ(SmallDayCellBack(2), MakeColorRef(0, 0, 0));
}

TEST(LayoutSmallGrid, OwnerKinds)
{
    // The owners already chosen; a request of kind 1 or 2 replaces only its own half and keeps the
    // other half from here.
    const SmallGridOwners before{QStringLiteral("王五"), QStringLiteral("102")};
    // Kind 0 splits teacher-room at the dash, while a joined team with no dash stays whole with no
    // room. Kind 1 sets only the teacher and kind 2 only the room. Kind -1 or empty text clears
    // both.
    struct { QString text; int kind; QString teacher, room; } cases[] = {
        {QStringLiteral("张三-101"), 0, QStringLiteral("张三"), QStringLiteral("101")},
        {QStringLiteral("张三+李四"), 0, QStringLiteral("张三+李四"), QString()},
        {QStringLiteral("张三"), 1, QStringLiteral("张三"), QStringLiteral("102")},
        {QStringLiteral("101"), 2, QStringLiteral("王五"), QStringLiteral("101")},
        {QStringLiteral("张三"), -1, QString(), QString()},
        {QString(), 1, QString(), QString()},
    };
    for (const auto& c : cases) {
        const SmallGridOwners w = SplitSmallGridOwners(c.text, c.kind, before);
        EXPECT_EQ(w.teacher, c.teacher) << c.kind;
        EXPECT_EQ(w.room, c.room) << c.kind;
    }
}

TEST(LayoutSmallGrid, HoveredCellsAskForTheirTeacherOrRoom)
{
    // Class cells give the teacher-room part after the underscore (kind 0), cut off before the
    // memo. Teacher cells give the room after a space that follows the subject (kind 2), and text
    // after a tab is ignored. Room cells give the trimmed second line as the teacher (kind 1).
    // Subject view never asks, so it returns kind -1.
    struct { ViewMode mode; QString cell; QString text; int kind; } cases[] = {
        {ViewMode::Class, QStringLiteral("语文_张三-101^250301数学_李四)"), QStringLiteral("张三-101"), 0},
        {ViewMode::Class, QStringLiteral("班会"), QString(), -1},
        {ViewMode::Teacher, QStringLiteral("一.3>语文 301"), QStringLiteral("301"), 2},
        {ViewMode::Teacher, QStringLiteral("一.3>语文"), QString(), -1},
        // a combined lesson: the other classes after the tab are no room
        {ViewMode::Teacher, QStringLiteral("一.3>语文\t  一.4\t  一.5"), QString(), -1},
        {ViewMode::Teacher, QStringLiteral("一.3>语文 301\t  一.4"), QStringLiteral("301"), 2},
        {ViewMode::Room, QStringLiteral("语文\n张三 \n一.3"), QStringLiteral("张三"), 1},
        {ViewMode::Room, QStringLiteral("语文\n\n一.3"), QString(), -1},
        {ViewMode::Subject, QStringLiteral("语文_张三"), QString(), -1},
    };
    for (const auto& c : cases) {
        const SmallGridRequest r = SmallGridRequestOfCell(c.mode, c.cell);
        EXPECT_EQ(r.text, c.text) << c.cell.toStdString();
        EXPECT_EQ(r.kind, c.kind) << c.cell.toStdString();
    }
}

TEST(LayoutSmallGrid, StarsOfTeamsAndRooms)
{
    // one class of two periods, five days
    const QList<QStringList> rows = {
        {QStringLiteral("语文_张三+李四"), QStringLiteral("数学_张三"), QStringLiteral("英语_王五"),
         QStringLiteral("体育_李四-操场"), QString(), QString(), QString()},
        {QStringLiteral("语文_张三-101^250301数学_李四-102)"), QString(), QString(), QString(),
         QString(), QString(), QString()},
    };
    // Indexing is [period][day]. For the team, Monday period 1 names both members and counts 2,
    // Tuesday and Thursday each name one and count 1, and Wednesday names neither and counts 0. In
    // period 2, only the teacher before the memo counts, giving 1.
    const SmallGridStars t = CollectSmallGridStars(
        rows, 2, 5, {QStringLiteral("张三+李四"), QString()}, SmallGridOwner::Teacher);
    EXPECT_EQ(t.teacher[1][1], 2);
    EXPECT_EQ(t.teacher[1][2], 1);
    EXPECT_EQ(t.teacher[1][3], 0);
    EXPECT_EQ(t.teacher[1][4], 1);
    EXPECT_EQ(t.teacher[2][1], 1);

    // Room 101 comes before the memo marker, so it stars period 2 on Monday, while 102 appears
    // only after the marker and does not.
    const SmallGridStars r = CollectSmallGridStars(rows, 2, 5, {QString(), QStringLiteral("101")},
                                                   SmallGridOwner::Room);
    EXPECT_TRUE(r.room[2][1]);
    const SmallGridStars other = CollectSmallGridStars(rows, 2, 5, {QString(), QStringLiteral("102")},
                                                       SmallGridOwner::Room);
    EXPECT_FALSE(other.room[2][1]); // the room in the memo never counts

    // With no owners given nothing matches, even when both teacher and room are looked for.
    const SmallGridStars none = CollectSmallGridStars(rows, 2, 5, {}, SmallGridOwner::TeacherAndRoom);
    EXPECT_EQ(none.teacher[1][1], 0);
}

TEST(LayoutSmallGrid, UnsetStarColourIsPaletteColourOne)
{
    // A stored colour of 255, 255, 255 counts as unset and returns the palette colour passed in;
    // any other value is used as stored.
    EXPECT_EQ(SmallStarColour(255, 255, 255, MakeColorRef(128, 0, 0)), MakeColorRef(128, 0, 0));
    EXPECT_EQ(SmallStarColour(255, 255, 0, MakeColorRef(128, 0, 0)), MakeColorRef(255, 255, 0));
}
