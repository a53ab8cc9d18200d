#include "platform/core/GridMerge.h"

#include <gtest/gtest.h>

namespace {

QList<QStringList> Grid(std::initializer_list<QStringList> rows) { return QList<QStringList>(rows); }

QList<bool> Flags(int count, std::initializer_list<int> on)
{
    QList<bool> flags(count, false);
    for (int i : on)
        flags[i] = true;
    return flags;
}

} // namespace

struct MergeCase {
    const char* name;
    QList<QStringList> texts;
    GridMergeRules rules;
    QList<GridCellSpan> expected;
};

TEST(GridMerge, Table)
{
    const QList<QStringList> row1 = Grid({{"", "", "", "", "", ""}, {"", "a", "a", "b", "b", "b"}});
    const QList<MergeCase> cases = {
        {"merging off", row1, {GridMergeNever, Flags(2, {1}), Flags(6, {1, 2, 3}), 1, 1}, {}},
        {"row flag in row mode", row1, {GridMergeRows, Flags(2, {1}), {}, 1, 1}, {{1, 1, 1, 2}, {1, 3, 1, 3}}},
        {"row without its flag", row1, {GridMergeRows, Flags(2, {0}), {}, 1, 1}, {}},
        {"row mode ignores column flags",
         Grid({{"", ""}, {"", "x"}, {"", "x"}}), {GridMergeRows, {}, Flags(2, {1}), 1, 1}, {}},
        {"column mode ignores row flags", row1, {GridMergeCols, Flags(2, {1}), {}, 1, 1}, {}},
        {"empty texts stay apart, blanks join",
         Grid({{"", "", "", " ", " "}}), {GridMergeRows, Flags(1, {0}), {}, 0, 0}, {{0, 3, 1, 2}}},
        {"header cells never join body cells",
         Grid({{"x", "x", "x"}, {"x", "x", "x"}, {"x", "y", "x"}}),
         {GridMergeFree, Flags(3, {0, 1}), Flags(3, {0, 1, 2}), 1, 1},
         {{0, 1, 1, 2}, {1, 0, 2, 1}, {1, 1, 1, 2}}},
        {"short rows read as empty",
         Grid({{"", "a", "a"}, {"", "a"}}), {GridMergeFree, Flags(2, {0, 1}), Flags(3, {1}), 0, 0},
         {{0, 1, 1, 2}}},
    };
    for (const MergeCase& c : cases) {
        EXPECT_EQ(ComputeMergeSpans(c.texts, c.rules), c.expected) << c.name;
    }
}

// The timetable grid of four morning and three afternoon periods over five days: the header
// joins "节次" over its two columns, the section labels join down column 1, the separator row
// joins along, and with lesson merging on equal lessons join along their period row and down
// their day column; each cell keeps its own place in the run it belongs to.
TEST(GridMerge, TimetableLayout)
{
    QList<QStringList> texts(10, QStringList(8));
    texts[0] = {"", "节次", "节次", "星期一", "星期二", "星期三", "星期四", "星期五"};
    for (int r = 1; r <= 4; ++r)
        texts[r][1] = "上";
    for (int c = 1; c < 8; ++c)
        texts[5][c] = " ";
    for (int r = 6; r <= 8; ++r)
        texts[r][1] = "下";
    texts[1][3] = "语文";
    texts[1][4] = "语文";   // along period 1
    texts[2][5] = "数学";
    texts[3][5] = "数学";   // down Wednesday
    texts[3][6] = "数学";   // joins along row 3 first, so Wednesday's run ends at row 2

    GridMergeRules rules;
    rules.mode = GridMergeFree;
    rules.rowFlags = Flags(10, {0, 1, 2, 3, 4, 5, 6, 7, 8});
    rules.colFlags = Flags(8, {1, 3, 4, 5, 6, 7});
    const QList<GridCellSpan> expected = {
        {0, 1, 1, 2}, {1, 1, 4, 1}, {1, 3, 1, 2}, {3, 5, 1, 2}, {5, 1, 1, 7}, {6, 1, 3, 1},
    };
    EXPECT_EQ(ComputeMergeSpans(texts, rules), expected);

    // Merging off for the lessons: only the layout's own blocks remain.
    rules.rowFlags = Flags(10, {0, 5});
    rules.colFlags = Flags(8, {1});
    EXPECT_EQ(ComputeMergeSpans(texts, rules),
              (QList<GridCellSpan>{{0, 1, 1, 2}, {1, 1, 4, 1}, {5, 1, 1, 7}, {6, 1, 3, 1}}));
}
