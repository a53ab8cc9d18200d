/*
 * Drives the page models behind the rules dialog, each built from RulesData: the WeekMarks week
 * grid, the simultaneous limits list, subject and group forbidden ranges, teacher cells and
 * wishes, and per-grade pair and half-day limits. Tests make the calls a page would make (select,
 * click, step buttons) and then check the shown lists and the rule strings each model would store.
 * SmallSchool is the shared fixture.
 */
#include "scheduling/core/rules/ForbiddenPageModel.h"
#include "scheduling/core/rules/GradeRulesPageModel.h"
#include "scheduling/core/rules/LimitsPageModel.h"
#include "scheduling/core/rules/TeacherRulesPageModel.h"
#include "scheduling/core/rules/WeekMarks.h"

#include <gtest/gtest.h>

namespace {

QString U(const char* s) { return QString::fromUtf8(s); }

// Four morning periods, three afternoon, four evening (period 11 exists), six days.
RulesData SmallSchool()
{
    RulesData d;
    d.frame = {4, 3, 4, 6};
    // A leading ^ marks a teacher group, and the number is the limit shown on the limits page.
    d.subjects = {{U("语文"), 0, QString()}, {U("数学"), 3, QString()}, {U("体育"), 98, QString()},
                  {U("^理科组"), 5, QString()}};
    // Each grade holds a name, a class count and its rule text.
    d.grades = {{U("一"), 2, U("语文_6-0,数学_5-0")}, {U("初^一"), 10, U("数学_5-0,体育_2-0")},
                {U("空"), 0, U("语文_4-0")}};
    // Each teacher holds a name, stored cells and a wish flag. 王 is the only one with a wish.
    d.teachers = {{U("王五"), U("11,23"), false}, {U("王"), QString(), true}, {U("张三"), QString(), false}};
    return d;
}

// ---------------- the week grid ----------------

TEST(RuleWeekMarks, ClicksToggleCellsRowsColumnsAndTheWeek)
{
    // The week has 3 periods by 5 days, so 15 cells. Row 0 and column 0 are headers, columns 1 and
    // 2 hold the section and period labels, and days start at column 3, so Click(1, 3) sets At(1,
    // 1).
    WeekMarks m(sched::Frame{2, 1, 0, 5});
    EXPECT_TRUE(m.Click(1, 3));               // period 1 Monday
    EXPECT_TRUE(m.At(1, 1));
    EXPECT_FALSE(m.Click(1, 1));              // section and period columns do nothing
    EXPECT_FALSE(m.Click(0, 2));
    // Week, row and column clicks take their new state from one key cell. When that cell is marked
    // the click clears everything it covers, and otherwise it marks everything.
    EXPECT_TRUE(m.Click(0, 0));               // keyed on period 1 Monday, which is marked: clears
    EXPECT_TRUE(m.Marked().isEmpty());
    m.Click(0, 0);
    EXPECT_EQ(m.Marked().size(), 15);
    m.Click(2, 0);                            // period 2 keyed on its Monday (marked): cleared
    EXPECT_FALSE(m.At(2, 5));
    EXPECT_TRUE(m.At(3, 5));
    m.Click(0, 4);                            // Tuesday keyed on period 1 (marked): cleared
    EXPECT_FALSE(m.At(1, 2));
    EXPECT_FALSE(m.At(3, 2));
    m.Click(0, 4);
    EXPECT_TRUE(m.At(2, 2));
    m.SetCells({{1, 7}, {9, 1}, {2, 3}});     // outside the week: not shown
    EXPECT_EQ(m.Marked(), (QList<CellPos>{{2, 3}}));
}

TEST(RuleWeekMarks, RowLabelsRestartInEachSection)
{
    // 2 morning, 1 afternoon and 2 evening periods give five rows. Only the first row of each
    // section names it, and numbering restarts, so row 4 is evening period 2.
    const QList<WeekGridRowLabel> rows = WeekGridRowLabels(sched::Frame{2, 1, 2, 5});
    ASSERT_EQ(rows.size(), 5);
    EXPECT_EQ(rows[0].section, U("上午"));
    EXPECT_EQ(rows[2].section, U("下午"));
    EXPECT_EQ(rows[3].section, U("晚上"));
    EXPECT_EQ(rows[1].section, QString());
    EXPECT_EQ(rows[4].number, 2);
    EXPECT_EQ(WeekGridHeader(sched::Frame{2, 1, 0, 7}).join(QLatin1Char(' ')), U("时段 节次 一 二 三 四 五 六 日"));
}

// ---------------- simultaneous limits ----------------

TEST(LimitsPage, IncreaseAndDecreaseFollowTheLimitsOfTheLine)
{
    struct Case {
        int start;
        int increases;
        int decreases;
        const char* line;
        bool canIncrease;
        bool canDecrease;
        int stored;
    };
    // Limits step between 0 and 99. Values 1 to 98 show as "name _ N", while 0 and 99 show the
    // bare name and store 0. A button stays enabled at an end until one more step is tried there,
    // and a starting 99 reads as 0.
    const Case cases[] = {
        {3, 0, 0, "数学 _ 3", true, true, 3},
        {3, 95, 0, "数学 _ 98", true, true, 98},
        {3, 96, 0, "数学", true, true, 0},       // 99: no limit
        {3, 97, 0, "数学", false, true, 0},      // a further increase disables the button
        {0, 0, 0, "数学", true, false, 0},
        {0, 1, 0, "数学 _ 1", true, true, 1},
        {0, 0, 1, "数学", true, false, 0},
        {2, 0, 2, "数学", true, true, 0},
        {2, 0, 3, "数学", true, false, 0},
        {99, 0, 0, "数学", true, false, 0},      // read as a name alone
    };
    for (const Case& c : cases) {
        LimitsPageModel m({{U("数学"), c.start, QString()}}, 30);
        for (int i = 0; i < c.increases; ++i)
            m.Increase();
        for (int i = 0; i < c.decreases; ++i)
            m.Decrease();
        SCOPED_TRACE(c.start * 1000 + c.increases * 10 + c.decreases);
        EXPECT_EQ(m.Line(0), U(c.line));
        EXPECT_EQ(m.CanIncrease(), c.canIncrease);
        EXPECT_EQ(m.CanDecrease(), c.canDecrease);
        EXPECT_EQ(m.StoredLimits().value(U("数学")), c.stored);
    }
}

TEST(LimitsPage, GroupsHaveNoLineAndTrialsStayInRange)
{
    // The ^ group gets no line and no stored limit. A max of 0 reads as 1, and 5000 is held at
    // 1000.
    LimitsPageModel m(SmallSchool().subjects, 0);
    EXPECT_EQ(m.Lines(), (QStringList{U("语文"), U("数学 _ 3"), U("体育 _ 98")}));
    EXPECT_FALSE(m.StoredLimits().contains(U("^理科组")));
    EXPECT_EQ(m.MaxAuto(), 1);
    m.SetMaxAuto(5000);
    EXPECT_EQ(m.MaxAuto(), 1000);
    EXPECT_FALSE(m.Changed());
    m.Select(1);
    m.Increase();
    EXPECT_TRUE(m.Changed());
    EXPECT_EQ(m.StoredLimits().value(U("数学")), 4);
}

// ---------------- forbidden cells of subjects and groups ----------------

TEST(ForbiddenPage, MarksBuildTheSegmentOfTheChosenRange)
{
    ForbiddenPageModel m(SmallSchool());
    ASSERT_EQ(m.CurrentName(), U("语文"));
    // Only grades with classes are ranges, so 空, with 0 classes, is left out.
    EXPECT_EQ(m.Ranges(), (QStringList{U("全校"), U("一")}));   // 空 has no classes
    EXPECT_EQ(m.Label(), U("学科【语文】已设禁排范围：无"));
    EXPECT_FALSE(m.ClearEnabled());
    // Cells are written period_day, newest first: Click(1, 3) gives 1_1 and Click(2, 4) gives 2_2.
    m.Click(1, 3);
    m.Click(2, 4);
    EXPECT_EQ(m.TextOf(U("语文")), U("全校=2_2,1_1]"));
    m.SelectRange(1);
    EXPECT_EQ(m.Classes(), (QStringList{U("全年级"), U("1"), U("2")}));
    // Column 7 is day 5. The 一 segment is appended after 全校, and unmarking its only cell drops the
    // whole segment.
    m.Click(3, 7);
    EXPECT_EQ(m.TextOf(U("语文")), U("全校=2_2,1_1]一=3_5]"));
    EXPECT_EQ(m.Label(), U("学科【语文】已设禁排范围：全校  一  "));
    m.Click(3, 7);
    EXPECT_EQ(m.TextOf(U("语文")), U("全校=2_2,1_1]"));
    // With 11 periods a day, row 11 is written 11_1 and is not renumbered within the evening.
    m.Click(11, 3);                           // an evening period keeps its number through the day
    EXPECT_EQ(m.TextOf(U("语文")), U("全校=2_2,1_1]一=11_1]"));
    m.SelectRange(0);
    m.Click(0, 0);                             // period 1 Monday is marked: the week is emptied
    EXPECT_EQ(m.TextOf(U("语文")), U("一=11_1]"));
    EXPECT_TRUE(m.Changed());
}

TEST(ForbiddenPage, CollidingKeysKeepTheirOwnSegments)
{
    RulesData d = SmallSchool();
    // 一 and 初^一 share an ending, and 初^一.10 is the class-10 segment of 初^一. Only a segment whose
    // marker matches from its start is read or rewritten.
    d.subjects[1].forbidden = U("初^一=1_1]初^一.10=2_2]一=3_3]");
    ForbiddenPageModel m(d);
    m.SelectName(1);
    ASSERT_EQ(m.Ranges(), (QStringList{U("全校"), U("一"), U("初^一")}));
    m.SelectRange(1);                          // 一, whole grade
    EXPECT_EQ(m.Marks().Marked(), (QList<CellPos>{{3, 3}}));
    m.Click(3, 5);                             // unmarks 3_3 of 一 only
    EXPECT_EQ(m.TextOf(U("数学")), U("初^一=1_1]初^一.10=2_2]"));
    m.Click(1, 3);
    EXPECT_EQ(m.TextOf(U("数学")), U("初^一=1_1]初^一.10=2_2]一=1_1]"));
    m.SelectRange(2);
    // The class-1 marker 初^一.1= does not match 初^一.10=, so the grid is empty.
    m.SelectClass(1);                          // class 1 of 初^一: not class 10's segment
    EXPECT_TRUE(m.Marks().Marked().isEmpty());
    m.SelectClass(10);
    EXPECT_EQ(m.Marks().Marked(), (QList<CellPos>{{2, 2}}));
}

TEST(ForbiddenPage, OnlyShowNeverChangesTextsBySelecting)
{
    RulesData d = SmallSchool();
    // 一 no longer lists 体育, and 初^一 holds only the segment of class 10.
    d.subjects[2].forbidden = U("一=1_1]初^一.10=2_2]");
    d.subjects[3].forbidden = U("全校=4_6]");
    ForbiddenPageModel m(d);
    // Only-show narrows names, ranges and classes to those with stored text. Selecting among them
    // leaves every text untouched, so Changed stays false.
    m.SetOnlyShow(true);
    EXPECT_EQ(m.Names(), (QStringList{U("体育"), U("^理科组")}));
    EXPECT_EQ(m.Ranges(), (QStringList{U("一"), U("初^一")}));
    m.SelectRange(1);
    EXPECT_EQ(m.Classes(), (QStringList{U("10")}));
    m.SelectName(1);
    EXPECT_EQ(m.Label(), U("教师小组【^理科组】已设禁排范围：全校  "));
    m.SelectName(0);
    EXPECT_FALSE(m.Changed());
    EXPECT_EQ(m.TextOf(U("体育")), U("一=1_1]初^一.10=2_2]"));

    m.ClearSelected();                         // the name leaves the list
    EXPECT_EQ(m.Names(), (QStringList{U("^理科组")}));
    EXPECT_EQ(m.TextOf(U("体育")), QString());
    m.SetOnlyShow(false);
    EXPECT_EQ(m.TextOf(U("体育")), QString());
    EXPECT_EQ(m.Names().size(), 4);
}

TEST(ForbiddenPage, CellsOutsideTheWeekStayUntilTheirRangeIsRebuilt)
{
    RulesData d = SmallSchool();
    // 14_7 lies outside 11 periods by six days, so only 1_1 is shown. Clicking rebuilds 全校 from
    // the grid and loses 14_7, while 一=14_1], never rebuilt, stays.
    d.subjects[0].forbidden = U("全校=14_7,1_1]一=14_1]");
    ForbiddenPageModel m(d);
    EXPECT_EQ(m.Marks().Marked(), (QList<CellPos>{{1, 1}}));
    m.Click(1, 4);
    EXPECT_EQ(m.TextOf(U("语文")), U("全校=1_2,1_1]一=14_1]"));
}

// ---------------- teachers ----------------

TEST(TeacherPage, GridsAreStoredByNameAndWishesToggle)
{
    TeacherRulesPageModel m(SmallSchool());
    ASSERT_EQ(m.Items(), (QStringList{U("张三"), U("王__y"), U("王五")}));
    const int wang = 1, wangwu = 2;
    m.Select(wangwu);
    EXPECT_EQ(m.Marks().Marked(), (QList<CellPos>{{1, 1}, {2, 3}}));
    m.Select(wang);
    m.Click(1, 3);
    m.Click(10, 5);
    // Click(10, 5) is period 10 Wednesday, so 王's cells become 11 and 103.
    m.Select(wangwu);                          // stores 王's grid
    EXPECT_TRUE(m.Commit());
    EXPECT_EQ(m.Teachers().value(U("王")).disablePos, U("11,103"));
    EXPECT_EQ(m.Teachers().value(U("王五")).disablePos, U("11,23"));
    // The forbidden list follows roster order and skips teachers without cells. The same-day list
    // wraps each wishing teacher in "+".
    EXPECT_EQ(m.ForbiddenList(), U("(王五,11,23,(王,11,103,"));
    EXPECT_EQ(m.SameDayList(), U("+王+"));

    m.ToggleWish(wang);
    EXPECT_EQ(m.Items().value(wang), U("王"));
    m.ToggleWish(wang);
    EXPECT_EQ(m.Items().value(wang), U("王__y"));
    EXPECT_TRUE(m.Teachers().value(U("王")).wantTogether);
}

TEST(TeacherPage, OnlyShowAndClearAll)
{
    TeacherRulesPageModel m(SmallSchool());
    EXPECT_FALSE(m.ClearAllEnabled());
    EXPECT_FALSE(m.Commit());                  // nothing touched: nothing to write
    m.SetOnlyShow(true);
    EXPECT_EQ(m.Items(), (QStringList{U("王__y"), U("王五")}));
    ASSERT_TRUE(m.ClearAllEnabled());
    m.ClearAll();
    EXPECT_TRUE(m.Items().isEmpty());
    m.SetOnlyShow(false);                      // the removed requirements do not come back
    EXPECT_EQ(m.Items().size(), 3);
    EXPECT_FALSE(m.Items().contains(U("王__y")));
    EXPECT_TRUE(m.Commit());
    EXPECT_EQ(m.ForbiddenList(), QString());
    EXPECT_EQ(m.SameDayList(), U("+"));
    EXPECT_FALSE(m.Click(1, 3) && m.Items().isEmpty());
}

TEST(TeacherPage, AnEmptyRosterIgnoresClicks)
{
    RulesData d = SmallSchool();
    d.teachers.clear();
    TeacherRulesPageModel m(d);
    EXPECT_FALSE(m.Click(1, 3));
    EXPECT_FALSE(m.Commit());
}

// ---------------- grade distribution ----------------

TEST(GradePage, ButtonsKeepTheLimitsConsistent)
{
    RulesData d = SmallSchool();
    // Row 1 reads 数学_5-0.s^0: 5 lessons, no pairs, no morning limit and an afternoon limit of 0.
    d.grades[0].rules = U("语文_6-0,数学_5-0.s^0");
    GradeRulesPageModel m(d, 1);
    ASSERT_EQ(m.Grades(), (QStringList{U("一"), U("初^一"), U("空")}));
    const auto row = [&] { return m.Rows()[m.SelectedRow()]; };
    EXPECT_EQ(row().groups, 0);
    EXPECT_EQ(row().morning, GradeRulesPageModel::NoLimit);
    m.SelectRow(1);
    for (int i = 0; i < 4; ++i)
        m.GroupsUp();
    // Pairs stop at half the weekly lessons, rounded down.
    EXPECT_EQ(row().groups, 2);                // 5 lessons: two pairs at most
    // The morning and afternoon limits together must cover the 5 lessons, so 4 in the morning
    // lifts the afternoon from 0 to 1.
    m.MorningDown();                           // from no limit: 4, and the afternoon 0 becomes 1
    EXPECT_EQ(row().morning, 4);
    EXPECT_EQ(row().afternoon, 1);
    m.MorningUp();                             // 5 reaches the weekly count: no limit
    EXPECT_EQ(row().morning, GradeRulesPageModel::NoLimit);
    m.MorningUp();
    EXPECT_EQ(row().morning, GradeRulesPageModel::NoLimit);
    m.AfternoonUp();
    EXPECT_EQ(row().afternoon, 2);
    m.GroupsDown();
    m.GroupsDown();
    m.GroupsDown();
    EXPECT_EQ(row().groups, 0);
    m.GroupsUp();
    m.SelectGrade(1);                          // 数学_5-0, 体育_2-0
    m.SelectRow(1);
    m.GroupsUp();
    m.GroupsUp();
    EXPECT_EQ(row().groups, 1);
    const QHash<QString, QString> texts = m.Texts();
    // Every shown grade is written in full, with "s" for no limit, even for rows never changed.
    EXPECT_EQ(texts.value(U("一")), U("语文_6-0.s^s,数学_5-1.s^2"));
    EXPECT_EQ(texts.value(U("初^一")), U("数学_5-0.s^s,体育_2-1.s^s"));
    EXPECT_EQ(texts.value(U("空")), U("语文_4-0"));   // never shown: as read
}

TEST(GradePage, OneLessonAndTheDigitCap)
{
    RulesData d = SmallSchool();
    d.grades = {{U("一"), 1, U("美术_1-0.0^0,劳动_30-0")}, {U("二"), 1, U("_")}};
    GradeRulesPageModel m(d, 0);
    // 美术 has one lesson, so no pair fits. Raising its morning limit from 0 reaches the weekly
    // count of 1 and turns it into no limit.
    m.GroupsUp();
    EXPECT_EQ(m.Rows()[0].groups, 0);
    m.MorningUp();
    EXPECT_EQ(m.Rows()[0].morning, GradeRulesPageModel::NoLimit);
    m.SelectRow(1);
    for (int i = 0; i < 20; ++i)
        m.GroupsUp();
    // 劳动 has 30 lessons, but pairs stop at 9.
    EXPECT_EQ(m.Rows()[1].groups, 9);
    EXPECT_TRUE(m.Changed());
    m.SelectGrade(1);
    EXPECT_TRUE(m.Rows().isEmpty());
    m.GroupsUp();                              // no row: nothing
    EXPECT_EQ(m.Texts().value(U("二")), QString());
    EXPECT_EQ(m.Texts().value(U("一")), U("美术_1-0.s^0,劳动_30-9.s^s"));
}

} // namespace
