/*
 * Tests GridGeometry, which builds the grid from the morning, afternoon and evening period counts
 * and the day count. Row 0 is the header, then come the periods with separator rows between
 * sections, and one spare last row. The days follow three leading columns. ComputeGridSizes
 * divides a window among these rows and columns. The other tests cover the position and title
 * texts, finding a hint code from a colour, and the merge flags used when painting.
 */
#include "view/core/layout/GridGeometry.h"
#include "view/core/layout/MergeFlags.h"
#include "view/core/layout/GridTexts.h"

#include <gtest/gtest.h>

#include <QStringList>

namespace {

// The column runs from row 1 to the row before the spare one. A separator row yields empty text,
// which is what gives the double spaces in the joined strings below.
QStringList Column(const GridGeometry& g, bool labels)
{
    QStringList out;
    for (int row = 1; row < g.Rows() - 1; ++row)
        out << (labels ? g.SectionLabel(row) : g.PeriodNumberText(row));
    return out;
}

} // namespace

TEST(LayoutGeometry, FrameworkLayouts)
{
    // Worked example for 4/3/2 over 5 days: 9 period rows, 2 separators, the header and the spare
    // row make 13 rows, and 5 days plus 3 make 8 columns. With no afternoon (4/0/2), the separator
    // after the morning is still the noon one and no evening separator is reported.
    struct Case {
        int m, a, e, d, rows, cols, noon, evening;
        QString numbers, labels;
    } cases[] = {
        {4, 3, 2, 5, 13, 8, 5, 9, "1 2 3 4  1 2 3  1 2", "上 上 上 上  下 下 下  晚 晚"},
        {4, 0, 2, 5, 9, 8, 5, 0, "1 2 3 4  1 2", "上 上 上 上  晚 晚"},
        {0, 3, 2, 6, 8, 9, 0, 4, "1 2 3  1 2", "下 下 下  晚 晚"},
        {4, 3, 0, 7, 10, 10, 5, 0, "1 2 3 4  1 2 3", "上 上 上 上  下 下 下"},
        {0, 0, 3, 5, 5, 8, 0, 0, "1 2 3", "晚 晚 晚"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.m << "/" << c.a << "/" << c.e);
        const GridGeometry g = GridGeometry::From(c.m, c.a, c.e, c.d);
        EXPECT_EQ(g.Rows(), c.rows);
        EXPECT_EQ(g.Cols(), c.cols);
        EXPECT_EQ(g.NoonSeparatorRow(), c.noon);
        EXPECT_EQ(g.EveningSeparatorRow(), c.evening);
        EXPECT_EQ(Column(g, false).join(' '), c.numbers);
        EXPECT_EQ(Column(g, true).join(' '), c.labels);
    }
}

// Every layout the periods page allows: rows and periods convert both ways, separators and the
// spare last row are never lesson rows.
TEST(LayoutGeometry, RowsAndPeriodsRoundTripForEveryLayout)
{
    // Every mix of up to 8 morning, 6 afternoon and 5 evening periods is checked. Mixes of more
    // than 14 periods in total are skipped.
    for (int m = 0; m <= 8; ++m)
        for (int a = 0; a <= 6; ++a)
            for (int e = 0; e <= 5; ++e) {
                if (m + a + e > 14)
                    continue;
                const GridGeometry g = GridGeometry::From(m, a, e, 5);
                SCOPED_TRACE(testing::Message() << m << "/" << a << "/" << e);
                int lessonRows = 0;
                for (int p = 1; p <= g.Periods(); ++p) {
                    const int row = g.RowOfPeriod(p);
                    ASSERT_FALSE(g.IsSeparatorRow(row));
                    ASSERT_EQ(g.PeriodOfRow(row), p);
                }
                for (int row = 0; row < g.Rows(); ++row)
                    lessonRows += g.IsLessonRow(row) ? 1 : 0;
                EXPECT_EQ(lessonRows, g.Periods());
                EXPECT_FALSE(g.IsLessonRow(g.Rows() - 1));
                EXPECT_FALSE(g.IsLessonCell(g.Rows() - 1, 3));
                EXPECT_FALSE(g.IsLessonRow(0));
            }
}

TEST(LayoutGeometry, GridToPeriodDayMapsSeparatorsToTheNextPeriod)
{
    // For 4/3/2 the period rows are 1-4, 6-8 and 10-11, with separators at rows 5 and 9, and day =
    // column - 2. GridToPeriodDay moves a separator row onto the period after it: row 5 gives
    // period 5 and row 9 gives period 8. PeriodOfRow returns 0 for those same rows.
    const GridGeometry g = GridGeometry::From(4, 3, 2, 5);
    struct { int row, col, period, day; } cases[] = {
        {7, 4, 6, 2}, {5, 3, 5, 1}, {9, 3, 8, 1}, {10, 7, 8, 5}, {11, 3, 9, 1}};
    for (auto c : cases) {
        int row = c.row, col = c.col;
        g.GridToPeriodDay(row, col);
        EXPECT_EQ(row, c.period) << c.row;
        EXPECT_EQ(col, c.day) << c.row;
    }
    EXPECT_EQ(g.PeriodOfRow(5), 0);
    EXPECT_EQ(g.PeriodOfRow(9), 0);
}

TEST(LayoutGeometry, SizesKeepProportionsAndNeverDivideByZero)
{
    // The separator row is a fifth of a lesson row, and all rows together never pass the window
    // height. The day columns share what is left after two GridFixedPixels columns.
    const GridGeometry g = GridGeometry::From(4, 3, 2, 5);
    const GridSizes s = ComputeGridSizes(g, 800, 600);
    EXPECT_EQ(s.separatorRowHeight, s.lessonRowHeight / 5);
    EXPECT_LE(s.headerRowHeight + 9 * s.lessonRowHeight + 2 * s.separatorRowHeight, 600);
    EXPECT_EQ(s.dayColWidth, (800 - 2 * GridFixedPixels) / 5);

    // With no periods, only the header and the spare row remain, and the lesson height is 0 rather
    // than a division by zero. A 10x10 window still gives every size at least one pixel.
    const GridSizes none = ComputeGridSizes(GridGeometry::From(0, 0, 0, 5), 800, 600);
    EXPECT_EQ(none.lessonRowHeight, 0);
    EXPECT_EQ(GridGeometry::From(0, 0, 0, 5).Rows(), 2);

    const GridSizes tiny = ComputeGridSizes(g, 10, 10);
    EXPECT_GE(tiny.lessonRowHeight, 1);
    EXPECT_GE(tiny.separatorRowHeight, 1);
    EXPECT_GE(tiny.dayColWidth, 1);
}

TEST(LayoutGeometry, PositionTexts)
{
    // Period 6 of 4/3/2 is the second afternoon period, and period 9 is the second evening period.
    const GridGeometry g = GridGeometry::From(4, 3, 2, 7);
    EXPECT_EQ(FormatPeriodDayPosition(g, 6, 2), QStringLiteral("星期二 下午 第 2 节 "));
    EXPECT_EQ(FormatPeriodDayPosition(g, 1, 1), QStringLiteral("星期一 上午 第 1 节 "));
    EXPECT_EQ(FormatPeriodDayPosition(g, 9, 7), QStringLiteral("星期天 晚上 第 2 节 "));
}

TEST(LayoutGeometry, Titles)
{
    TitleSource s;
    s.department = QStringLiteral("初中");
    s.grade = QStringLiteral("初^一");
    s.className = QStringLiteral("2");
    s.teacher = QStringLiteral("张三");
    s.room = QStringLiteral("101");
    s.subject = QStringLiteral("语文");
    // In view mode 1, scope levels 0-2 give the unified-arrangement titles for the school, the
    // department and the grade, and level 3 gives the class's own week title.
    struct { int mode, scope; QString title; } cases[] = {
        {0, 3, QStringLiteral("张三  老师周课表")},
        {1, 0, QStringLiteral("全校统一安排")},
        {1, 1, QStringLiteral("初中 统一安排")},
        {1, 2, QStringLiteral("初中初^一 年级统一安排")},
        {1, 3, QStringLiteral("初中初^一 年级 2 班 - 周课表")},
        {2, 3, QStringLiteral("教室【 101 】周课表")},
        {3, 3, QStringLiteral("学科【 语文 】周课时统计")},
    };
    for (const auto& c : cases) {
        s.viewMode = ViewMode(c.mode);
        s.scopeLevel = ScopeLevel(c.scope);
        EXPECT_EQ(TimetableTitle(s), c.title);
    }
}

TEST(LayoutGeometry, HintCodeFromColour)
{
    // Colour 7 is set equal to colour 3, so the lookup returns the first match, 3. A colour
    // missing from the palette gives 0.
    std::array<ColorRef, Palette::HintColourCount> colours{};
    for (int i = 0; i < Palette::HintColourCount; ++i)
        colours[i] = MakeColorRef(i, 10, 10);
    colours[7] = colours[3];
    EXPECT_EQ(HintCodeFromColour(colours, MakeColorRef(5, 10, 10)), 5);
    EXPECT_EQ(HintCodeFromColour(colours, colours[3]), 3);
    EXPECT_EQ(HintCodeFromColour(colours, MakeColorRef(99, 99, 99)), 0);
}

TEST(LayoutMerge, FrameFlagsAndCellMerging)
{
    // Frame flags are set for the header and for separator rows 5 and 9. With the second flag off,
    // the cell flags cover lesson rows and day columns but never the spare row 12. With that flag
    // on, lesson rows and columns stop merging, while separator row 5 still merges.
    const GridGeometry g = GridGeometry::From(4, 3, 2, 5);
    const MergeFlags frame = FrameMergeFlags(g);
    ASSERT_EQ(frame.rows.size(), 13);
    ASSERT_EQ(frame.cols.size(), 8);
    EXPECT_TRUE(frame.rows[0]);
    EXPECT_TRUE(frame.rows[5]);
    EXPECT_TRUE(frame.rows[9]);
    EXPECT_FALSE(frame.rows[1]);
    EXPECT_FALSE(frame.rows[12]);
    EXPECT_TRUE(frame.cols[1]);
    EXPECT_FALSE(frame.cols[3]);

    const MergeFlags on = CellMergeFlags(g, true, false, 3);
    EXPECT_TRUE(on.rows[1]);
    EXPECT_TRUE(on.rows[11]);
    EXPECT_FALSE(on.rows[12]); // the spare row never merges
    EXPECT_TRUE(on.cols[3]);
    EXPECT_TRUE(on.cols[7]);
    EXPECT_FALSE(on.cols[2]);

    const MergeFlags editing = CellMergeFlags(g, true, true, 3);
    EXPECT_FALSE(editing.rows[1]);
    EXPECT_FALSE(editing.cols[3]);
    EXPECT_TRUE(editing.rows[5]);
}
