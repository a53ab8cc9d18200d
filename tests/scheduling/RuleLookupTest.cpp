/*
 * Checks the lookups over stored rule strings: anchored segment keys, teacher cell lists, name
 * lists, grade half-day limits, double-period wants and two text helpers. Most tests loop over
 * case tables and stream the inputs when a case fails.
 */
#include "scheduling/core/RuleLookup.h"

#include <gtest/gtest.h>

using namespace sched;

TEST(RuleLookup, RuleListContainsMatchesWholeKeysInTheAnchoredSegment)
{
    struct Case { const char* text; const char* marker; const char* key; bool expected; };
    // Segments read marker=key,key]. A key matches only as a whole comma entry, so 1_1 is absent
    // from 11_1 and from 1_11. A marker counts only at the text's start or right after "]".
    const Case cases[] = {
        {"全校=11_1]", "全校=", "1_1", false},
        {"全校=11_1]", "全校=", "11_1", true},
        {"全校=1_11,2_3]", "全校=", "1_1", false},
        {"全校=2_3,1_1]", "全校=", "1_1", true},
        {"全校=2_3,1_1", "全校=", "1_1", true},          // no closing "]"
        {"初^一=3_2]全校=1_1]", "全校=", "1_1", true},
        {"初^一=3_2]", "全校=", "3_2", false},
        // A range marker counts only at the start of a segment.
        {"初^一=3_2]一=4_4]", "一=", "3_2", false},
        {"初^一=3_2]一=4_4]", "一=", "4_4", true},
        {"初^一.1=3_2]", "一.1=", "3_2", false},
        {"一.11=3_2]", "一.1=", "3_2", false},
        {"一.11=3_2]一.1=5_5]", "一.1=", "5_5", true},
        {"", "全校=", "1_1", false},
    };
    for (const Case& c : cases)
        EXPECT_EQ(RuleListContains(QString::fromUtf8(c.text), QString::fromUtf8(c.marker), QString::fromUtf8(c.key)),
                  c.expected)
            << c.text << " " << c.marker << " " << c.key;
}

TEST(RuleLookup, TeacherForbiddenCellsBelongToTheNamedTeacherOnly)
{
    // Each entry starts "(name," and lists cells as the period followed by a one-digit day, so 23
    // is period 2 day 3 and 103 is period 10 day 3.
    const QString list = QStringLiteral("(王五,11,23,(王,35,(赵六,103,");
    struct Case { const char* name; int p; int d; bool expected; };
    // Names match whole, so 王 owns only 35 and none of 王五's cells.
    const Case cases[] = {
        {"王五", 1, 1, true}, {"王五", 2, 3, true}, {"王五", 3, 5, false}, {"王", 3, 5, true},
        {"王", 1, 1, false}, {"赵六", 10, 3, true}, {"赵六", 1, 3, false}, {"孙八", 1, 1, false},
        {"", 1, 1, false},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(IsTeacherForbiddenCell(list, QString::fromUtf8(c.name), c.p, c.d), c.expected) << c.name;
    }
}

TEST(RuleLookup, GroupMembersAndSameDayList)
{
    EXPECT_TRUE(IsGroupMember(QStringLiteral("王五,赵六"), QStringLiteral("王五")));
    EXPECT_TRUE(IsGroupMember(QStringLiteral("王五,赵六"), QStringLiteral("赵六")));
    EXPECT_FALSE(IsGroupMember(QStringLiteral("王五,赵六"), QStringLiteral("王")));
    EXPECT_TRUE(IsGroupMember(QStringLiteral("甲,王五,赵六"), QStringLiteral("王五")));
    EXPECT_TRUE(IsGroupMember(QStringLiteral("王五"), QStringLiteral("王五")));
    EXPECT_TRUE(IsSameDayListed(QStringLiteral("+张三+李四+"), QStringLiteral("李四")));
    EXPECT_FALSE(IsSameDayListed(QStringLiteral("+张三+李四+"), QStringLiteral("李")));
    EXPECT_TRUE(TeachersShareName(QStringLiteral("王五+赵六"), QStringLiteral("赵六")));
    EXPECT_FALSE(TeachersShareName(QStringLiteral("*"), QStringLiteral("*")));
}

TEST(RuleLookup, GradeRuleLimitsAndDoublePeriods)
{
    QStringList m, a;
    // Items read subject_count-pairs.morning^afternoon. Numeric morning limits go to m and
    // afternoon ones to a, while "s", items without a dot and empty items add nothing.
    ParseGradeRuleLimits(QStringLiteral("数学_5-2.3^s,语文_6-0,英语_4-1.s^2,物理_2-0.0^1,_,"), m, a);
    EXPECT_EQ(m, (QStringList{QStringLiteral("数学_3"), QStringLiteral("物理_0")}));
    EXPECT_EQ(a, (QStringList{QStringLiteral("英语_2"), QStringLiteral("物理_1")}));
    EXPECT_EQ(HalfDayLimit(m, QStringLiteral("数学")), 3);
    EXPECT_EQ(HalfDayLimit(m, QStringLiteral("物理")), 0);
    EXPECT_EQ(HalfDayLimit(m, QStringLiteral("英语")), -1);
    // An empty entry ends the search, so 英语_1 after it is never reached.
    EXPECT_EQ(HalfDayLimit({QStringLiteral("数学_3"), QString(), QStringLiteral("英语_1")}, QStringLiteral("英语")), -1);

    // Items whose pair count after "-" is 0, such as 语文 and 体育, give no want.
    const QList<DoublePeriodWant> w = DoublePeriodWants(QStringLiteral("数学_5-2.3^s,语文_6-0,英语_4-1.s^2,体育_2-0.s^s"));
    ASSERT_EQ(w.size(), 2);
    EXPECT_EQ(w[0].subject, QStringLiteral("数学"));
    EXPECT_EQ(w[0].groups, 2);
    EXPECT_EQ(w[1].subject, QStringLiteral("英语"));
    EXPECT_EQ(w[1].groups, 1);
    EXPECT_TRUE(DoublePeriodWants(QString()).isEmpty());
}

TEST(RuleLookup, StripTrailingSemicolonAndItemDescriptor)
{
    struct Case { const char* in; bool result; const char* out; };
    // The text is trimmed, and the result is true only when a trailing ";" was removed.
    const Case cases[] = {{" ; ", true, ""}, {"", false, ""}, {"换课;", true, "换课"}, {" 换课 ", false, "换课"}};
    for (const Case& c : cases) {
        QString t = QString::fromUtf8(c.in);
        EXPECT_EQ(StripTrailingSemicolon(t), c.result) << c.in;
        EXPECT_EQ(t, QString::fromUtf8(c.out));
    }
    // The count between "_" and "=" is dropped.
    EXPECT_EQ(ItemToDescriptor(QStringLiteral("数学_5=张三")), QStringLiteral("数学_张三"));
    EXPECT_EQ(ItemToDescriptor(QStringLiteral("体育_2=王五+赵六")), QStringLiteral("体育_王五+赵六"));
    EXPECT_EQ(ItemToDescriptor(QStringLiteral("-")), QString());
}
