/*
 * Checks the lookups made in stored rule texts: forbidden cells by range and by teacher, member
 * and teacher lists, half-day limits, double-period wishes and two small text helpers. Each test
 * passes literal texts straight to the lookup and compares the result, with no database and no
 * shared state.
 */
#include "school/formats/CellDescriptor.h"
#include "school/formats/ForbiddenCellText.h"
#include "school/formats/GradeRuleText.h"
#include "school/formats/MemberListText.h"
#include "school/formats/TeacherRuleText.h"
#include "school/formats/TextHelpers.h"

#include <gtest/gtest.h>

// The lookups that the placement rules and the scheduler make in the stored rule texts.

TEST(RuleLookups, RangeCellsMatchWholeCellsInTheAnchoredSegment)
{
    struct Case { const char* text; const char* range; int period; int day; bool expected; };
    // A text is a run of 'range=cell,cell]' segments with cells written 'period_day'. Cells and
    // ranges match only whole, so '1_11' does not answer for 1_1 and '一.11' does not answer for
    // '一.1'. A missing final ']' still counts, and an empty text forbids nothing.
    const Case cases[] = {
        {"全校=11_1]", "全校", 1, 1, false},
        {"全校=11_1]", "全校", 11, 1, true},
        {"全校=1_11,2_3]", "全校", 1, 1, false},
        {"全校=2_3,1_1]", "全校", 1, 1, true},
        {"全校=2_3,1_1", "全校", 1, 1, true},          // no closing "]"
        {"初^一=3_2]全校=1_1]", "全校", 1, 1, true},
        {"初^一=3_2]", "全校", 3, 2, false},
        // A range counts only at the start of a segment.
        {"初^一=3_2]一=4_4]", "一", 3, 2, false},
        {"初^一=3_2]一=4_4]", "一", 4, 4, true},
        {"初^一.1=3_2]", "一.1", 3, 2, false},
        {"一.11=3_2]", "一.1", 3, 2, false},
        {"一.11=3_2]一.1=5_5]", "一.1", 5, 5, true},
        {"", "全校", 1, 1, false},
    };
    for (const Case& c : cases)
        EXPECT_EQ(IsRangeCellForbidden(QString::fromUtf8(c.text), QString::fromUtf8(c.range), c.period, c.day),
                  c.expected)
            << c.text << " " << c.range << " " << c.period << "_" << c.day;
}

// Each teacher entry opens with '(' and the name, then lists cells as digits. The cases pair '11'
// with period 1 day 1 and '103' with period 10 day 3, so the last digit is the day.
TEST(RuleLookups, TeacherForbiddenCellsBelongToTheNamedTeacherOnly)
{
    const QString list = QStringLiteral("(王五,11,23,(王,35,(赵六,103,");
    struct Case { const char* name; int p; int d; bool expected; };
    // A name that begins a longer listed name gets only its own entry's cells. Unlisted names and
    // the empty name are never forbidden.
    const Case cases[] = {
        {"王五", 1, 1, true}, {"王五", 2, 3, true}, {"王五", 3, 5, false}, {"王", 3, 5, true},
        {"王", 1, 1, false}, {"赵六", 10, 3, true}, {"赵六", 1, 3, false}, {"孙八", 1, 1, false},
        {"", 1, 1, false},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(IsTeacherCellForbidden(list, QString::fromUtf8(c.name), c.p, c.d), c.expected) << c.name;
    }
}

TEST(RuleLookups, GroupMembersSameDayListAndTeacherNames)
{
    EXPECT_TRUE(MemberListContains(QStringLiteral("王五,赵六"), QStringLiteral("王五")));
    EXPECT_TRUE(MemberListContains(QStringLiteral("王五,赵六"), QStringLiteral("赵六")));
    // Membership compares whole comma-separated names, so a name that only starts a member is not
    // found.
    EXPECT_FALSE(MemberListContains(QStringLiteral("王五,赵六"), QStringLiteral("王")));
    EXPECT_TRUE(MemberListContains(QStringLiteral("甲,王五,赵六"), QStringLiteral("王五")));
    EXPECT_TRUE(MemberListContains(QStringLiteral("王五"), QStringLiteral("王五")));
    EXPECT_TRUE(IsSameDayTeacher(QStringLiteral("+张三+李四+"), QStringLiteral("李四")));
    EXPECT_FALSE(IsSameDayTeacher(QStringLiteral("+张三+李四+"), QStringLiteral("李")));
    // A nonzero result means the lists share a '+'-separated item, but a lone '*' on both sides
    // does not count as shared.
    EXPECT_NE(ListsShareItem(QStringLiteral("王五+赵六"), QStringLiteral("赵六"), QLatin1Char('+')), 0);
    EXPECT_EQ(ListsShareItem(QStringLiteral("*"), QStringLiteral("*"), QLatin1Char('+')), 0);
    // Empty pieces and '*' pieces are dropped, and the other names keep their order.
    EXPECT_EQ(LessonTeacherNames(QStringLiteral("王五++*+赵六")),
              (QStringList{QStringLiteral("王五"), QStringLiteral("赵六")}));
    EXPECT_TRUE(LessonTeacherNames(QStringLiteral("*")).isEmpty());
}

TEST(RuleLookups, GradeRuleLimitsAndDoublePeriods)
{
    // Entries read 'subject_periods-groups', optionally followed by '.morning^afternoon'. A side
    // written 's', or no '.' part at all, gives no limit, while 0 is kept as a real limit.
    const HalfDayLimits limits =
        ReadHalfDayLimits(QStringLiteral("数学_5-2.3^s,语文_6-0,英语_4-1.s^2,物理_2-0.0^1,_,"));
    const QStringList& m = limits.morning;
    EXPECT_EQ(m, (QStringList{QStringLiteral("数学_3"), QStringLiteral("物理_0")}));
    EXPECT_EQ(limits.afternoon, (QStringList{QStringLiteral("英语_2"), QStringLiteral("物理_1")}));
    EXPECT_EQ(HalfDayLimitOf(m, QStringLiteral("数学")), 3);
    EXPECT_EQ(HalfDayLimitOf(m, QStringLiteral("物理")), 0);
    // An absent subject gets NoHalfDayLimit, which is distinct from a limit of 0.
    EXPECT_EQ(HalfDayLimitOf(m, QStringLiteral("英语")), NoHalfDayLimit);
    // The first empty entry ends the list.
    EXPECT_EQ(HalfDayLimitOf({QStringLiteral("数学_3"), QString(), QStringLiteral("英语_1")}, QStringLiteral("英语")),
              NoHalfDayLimit);

    // A wish comes only from an entry whose group count after '-' is nonzero, so both 0-group
    // entries are skipped.
    const QList<DoublePeriodWish> w =
        ReadDoublePeriodWishes(QStringLiteral("数学_5-2.3^s,语文_6-0,英语_4-1.s^2,体育_2-0.s^s"));
    ASSERT_EQ(w.size(), 2);
    EXPECT_EQ(w[0].subject, QStringLiteral("数学"));
    EXPECT_EQ(w[0].groups, 2);
    EXPECT_EQ(w[1].subject, QStringLiteral("英语"));
    EXPECT_EQ(w[1].groups, 1);
    EXPECT_TRUE(ReadDoublePeriodWishes(QString()).isEmpty());
}

TEST(RuleLookups, StripTrailingSemicolonAndItemDescriptor)
{
    struct Case { const char* in; bool result; const char* out; };
    // Whitespace is trimmed either way. The result is true only when a trailing ';' was removed,
    // so ' ; ' ends empty and true.
    const Case cases[] = {{" ; ", true, ""}, {"", false, ""}, {"换课;", true, "换课"}, {" 换课 ", false, "换课"}};
    for (const Case& c : cases) {
        QString t = QString::fromUtf8(c.in);
        EXPECT_EQ(StripTrailingSemicolon(t), c.result) << c.in;
        EXPECT_EQ(t, QString::fromUtf8(c.out));
    }
    // The descriptor keeps the subject and puts the teacher list where the period count stood. A
    // lone '-' gives an empty descriptor.
    EXPECT_EQ(AssignmentItemToDescriptor(QStringLiteral("数学_5=张三")), QStringLiteral("数学_张三"));
    EXPECT_EQ(AssignmentItemToDescriptor(QStringLiteral("体育_2=王五+赵六")), QStringLiteral("体育_王五+赵六"));
    EXPECT_EQ(AssignmentItemToDescriptor(QStringLiteral("-")), QString());
}
