/*
 * Checks the readers and writers of the rule texts. These are grade rules written as
 * subject_weekly-rulePart, forbidden cells grouped into range segments closed by ']', disabled
 * positions as digit runs, teacher forbidden lists and same-day lists, and the simultaneous-limit
 * mapping. Most tests read a text, compare it with expected values, then write it and read it back
 * to check the round trip. Malformed inputs must read as nothing rather than as partial values.
 */
#include "school/formats/ForbiddenCellText.h"
#include "school/formats/GradeRuleText.h"
#include "school/formats/TeacherRuleText.h"

#include <gtest/gtest.h>

#include <ostream>

// gtest uses this overload to print QString values in failure messages as quoted text.
static void PrintTo(const QString& s, std::ostream* os) { *os << '"' << s.toStdString() << '"'; }

namespace {

QString U(const char* s) { return QString::fromUtf8(s); }
// Builds a QStringList of expected values from UTF-8 literals.
QStringList L(std::initializer_list<const char*> items)
{
    QStringList list;
    for (const char* i : items)
        list << U(i);
    return list;
}
// The value a half day without a limit reads as. In rule parts it is written 's'.
constexpr int S = NoHalfDayLimit;

TEST(TextsRules, GradeRuleItems)
{
    // Each item goes through four readers: the morning and afternoon limit lists, the
    // double-period group count, and the whole GradeRule. A rule part reads
    // groups.morning^afternoon, where a digit is a limit and s means none. Worked example:
    // 数学_5-2.3^s gives two groups, 数学_3 on the morning list, and no afternoon entry. A rule part
    // of 0 is no rule.
    struct Case { const char* item; QStringList morning; QStringList afternoon; int doubles; GradeRule rule; };
    const Case cases[] = {
        {"语文_6-0", {}, {}, 0, {}},
        {"数学_5-2.3^s", L({"数学_3"}), {}, 2, {true, 2, 3, S}},
        {"数学_5-2.s^3", {}, L({"数学_3"}), 2, {true, 2, S, 3}},
        {"英语_4-0.s^s", {}, {}, 0, {true, 0, S, S}},
        {"_", {}, {}, 0, {}},
        {"-", {}, {}, 0, {}},
        {"", {}, {}, 0, {}},
        // A count of ten is ten, not its last digit.
        {"语文_20-10.s^s", {}, {}, 10, {true, 10, S, S}},
        // Malformed items are no rule, not a count from their last character.
        {"数学_5", {}, {}, 0, {}},
        {"数学_5-2", {}, {}, 0, {}},
        {"数学_5-2.3", {}, {}, 0, {}},
        {"数学_5-x.3^s", {}, {}, 0, {}},
        {"数学_5-2.3^", {}, {}, 0, {}},
        {"数学_5-2^3.s", {}, {}, 0, {}},
    };
    for (const Case& c : cases) {
        const HalfDayLimits limits = ReadHalfDayLimits(U(c.item));
        EXPECT_EQ(limits.morning, c.morning) << c.item;
        EXPECT_EQ(limits.afternoon, c.afternoon) << c.item;
        const QList<DoublePeriodWish> wishes = ReadDoublePeriodWishes(U(c.item));
        EXPECT_EQ(wishes.isEmpty() ? 0 : wishes[0].groups, c.doubles) << c.item;
        const QList<GradeRuleItem> items = ReadGradeRules(U(c.item));
        EXPECT_EQ(items.isEmpty() ? GradeRule{} : items[0].Rule(), c.rule) << c.item;
    }
}

TEST(TextsRules, GradeRulesWithoutSubjects)
{
    // None of these texts names a subject, including '-', which is what writing no rules produces.
    // Every reader must return nothing for them.
    for (const char* text : {"-", "_", "", ",", "_,_"}) {
        EXPECT_TRUE(ReadGradeRules(U(text)).isEmpty()) << text;
        EXPECT_TRUE(ReadGradeSubjects(U(text)).isEmpty()) << text;
        EXPECT_TRUE(ReadGradeSubjectParts(U(text)).isEmpty()) << text;
    }
    EXPECT_EQ(WriteGradeRules({}), U("-"));
}

TEST(TextsRules, GradeRuleReaders)
{
    // Only items with a rule part other than 0 give double-period wishes. 体育's s^1 puts it on the
    // afternoon list only.
    const QString text = U("语文_6-0,数学_5-2.3^s,体育_2-1.s^1,奮沖_3-0");
    EXPECT_EQ(ReadGradeSubjects(text), L({"语文", "数学", "体育", "奮沖"}));
    EXPECT_EQ(ReadGradeSubjectParts(text), L({"语文_6", "数学_5", "体育_2", "奮沖_3"}));
    EXPECT_EQ(ReadDoublePeriodWishes(text),
              QList<DoublePeriodWish>({{U("数学"), 2}, {U("体育"), 1}}));   // in order of importance
    const HalfDayLimits limits = ReadHalfDayLimits(text);
    EXPECT_EQ(limits.morning, L({"数学_3"}));
    EXPECT_EQ(limits.afternoon, L({"体育_1"}));
    const QList<GradeRuleItem> items = ReadGradeRules(text);
    ASSERT_EQ(items.size(), 4);
    EXPECT_EQ(items[1].subject, U("数学"));
    // weekly is kept as text, and rulePart is everything after the '-'.
    EXPECT_EQ(items[1].weekly, U("5"));
    EXPECT_EQ(items[1].rulePart, U("2.3^s"));
    EXPECT_EQ(items[1].SubjectPart(), U("数学_5"));
}

TEST(TextsRules, GradeRuleRoundTrip)
{
    // rulePart is kept as text, so even the two-digit limit in 9.0^29 and the weekly 30 come back
    // unchanged.
    const QStringList texts = {
        U("-"), U("语文_6-0"), U("语文_6-0,数学_5-2.3^s,英语_4-0.s^s"), U("沖_30-9.0^29,奮_1-0"),
    };
    for (const QString& text : texts) {
        EXPECT_EQ(WriteGradeRules(ReadGradeRules(text)), text);
    }

    // What the rules page writes reads back the same, also for every reader.
    const QList<GradeRule> rules = {
        {}, {true, 0, S, S}, {true, 2, 3, S}, {true, 9, 12, 10}, {true, 1, 0, S},
    };
    for (const GradeRule& rule : rules) {
        // Formatting then parsing gives back each rule. A formatted part inside a written text
        // must also survive every reader, and weekly 20 checks two digits there.
        EXPECT_EQ(ParseGradeRule(FormatGradeRule(rule)), rule);
        const GradeRuleItem item{U("数学"), U("20"), FormatGradeRule(rule)};
        const QString text = WriteGradeRules({item, {U("语文"), U("6"), U("0")}});
        EXPECT_EQ(ReadGradeRules(text), QList<GradeRuleItem>({item, {U("语文"), U("6"), U("0")}}));
        EXPECT_EQ(ReadGradeSubjectParts(text), L({"数学_20", "语文_6"}));
        const QList<DoublePeriodWish> wishes = ReadDoublePeriodWishes(text);
        EXPECT_EQ(wishes.isEmpty() ? 0 : wishes[0].groups, rule.groups);
    }
    // An empty rule formats as 0, the same part that reads back as no rule.
    EXPECT_EQ(FormatGradeRule({}), U("0"));
    EXPECT_EQ(FormatGradeRule({true, 2, 3, S}), U("2.3^s"));
    // The stored count keeps one digit.
    EXPECT_EQ(FormatGradeRule({true, 12, S, S}), U("9.s^s"));
    // A missing rule part is written as "no rule yet".
    EXPECT_EQ(WriteGradeRules(ReadGradeRules(U("数学_5"))), U("数学_5-0"));
}

TEST(TextsRules, ForbiddenCellLookups)
{
    // Each segment is a range name, '=', and cells joined by ','. 全校 applies to every class, and a
    // class segment carries its class number after '.'.
    const QString text = U("全校=8_5,7_5]初^一.2=1_1]");
    EXPECT_TRUE(IsClassCellForbidden(text, U("初^二"), 3, 8, 5));
    EXPECT_TRUE(IsClassCellForbidden(text, U("初^一"), 2, 1, 1));
    EXPECT_FALSE(IsClassCellForbidden(text, U("初^一"), 1, 1, 1));
    // The class segment is 初^一.2, and the range lookup does not match it against 初^一.
    EXPECT_FALSE(IsRangeCellForbidden(text, U("初^一"), 1, 1));   // only the class segment holds it
    EXPECT_FALSE(IsRangeCellForbidden(U("全校=11_1]"), SchoolRange, 1, 1));
    EXPECT_TRUE(IsRangeCellForbidden(U("全校=11_1]"), SchoolRange, 11, 1));
    // The class number is matched whole, so a segment for class 1 does not cover class 10.
    EXPECT_FALSE(IsClassCellForbidden(U("初^一.1=3_2]"), U("初^一"), 10, 3, 2));
    // A ',' just before the closing ']' is allowed.
    EXPECT_TRUE(IsRangeCellForbidden(U("全校=2_2,1_1,]"), SchoolRange, 1, 1));
    // Ranges match only at the start of a segment.
    EXPECT_FALSE(IsRangeCellForbidden(U("X^全校=1_1]"), SchoolRange, 1, 1));
    EXPECT_TRUE(IsRangeCellForbidden(U("X^全校=1_1]"), U("X^全校"), 1, 1));
    EXPECT_FALSE(IsRangeCellForbidden(U("高^初一=1_1]"), U("初一"), 1, 1));
    EXPECT_TRUE(IsRangeCellForbidden(U("高^初一=2_2]初一=1_1]"), U("初一"), 1, 1));
    // Texts with no '=' or ']' pair, no range name, or cells that are not numbers forbid nothing.
    for (const char* garbage : {"", "-", "全校", "全校=", "=1_1]", "]]]", "全校=a_b]"}) {
        EXPECT_FALSE(IsRangeCellForbidden(U(garbage), SchoolRange, 1, 1)) << garbage;
    }
    EXPECT_TRUE(IsRangeCellForbidden(U("全校=1_1"), SchoolRange, 1, 1));   // an unclosed last segment
}

TEST(TextsRules, ForbiddenCellPageAndRoundTrip)
{
    // Range names come out in text order.
    EXPECT_EQ(ForbiddenRanges(U("全校=8_5,7_5]初^一.2=1_1]")), L({"全校", "初^一.2"}));
    EXPECT_EQ(ForbiddenCellsOfRange(U("初^一=11_3]"), U("初^一")), QList<CellPos>({{11, 3}}));
    EXPECT_EQ(ForbiddenCellsOfRange(U("全校=2_2,1_1,]"), SchoolRange), QList<CellPos>({{2, 2}, {1, 1}}));
    // Writing reverses each cell list, so {1,1},{2,2} is written as 2_2,1_1. ReadForbiddenCells
    // restores the order, as the round trip below requires.
    EXPECT_EQ(WriteForbiddenCells({{SchoolRange, {{1, 1}, {2, 2}}}}), U("全校=2_2,1_1]"));
    // A segment with no cells is dropped, and a text with no segments is written as '-'.
    EXPECT_EQ(WriteForbiddenCells({{SchoolRange, {}}}), U("-"));
    EXPECT_EQ(WriteForbiddenCells({}), U("-"));
    EXPECT_EQ(ClassRange(U("初^一"), 2), U("初^一.2"));

    const QList<QList<ForbiddenSegment>> cases = {
        {},
        {{SchoolRange, {{8, 5}, {7, 5}}}, {U("初^一.2"), {{1, 1}}}},
        {{U("奮^沖"), {{14, 7}, {14, 1}, {1, 7}}}, {U("奮^沖.12"), {{3, 2}}}},
    };
    for (const auto& segments : cases) {
        EXPECT_EQ(ReadForbiddenCells(WriteForbiddenCells(segments)), segments);
    }

    // A new range is appended at the end, an existing one is replaced in place, and a range given
    // no cells is removed. When nothing is left, the text becomes '-'.
    QString text = U("全校=8_5]");
    text = ReplaceForbiddenRange(text, U("初^一.2"), {{1, 1}});
    EXPECT_EQ(text, U("全校=8_5]初^一.2=1_1]"));
    text = ReplaceForbiddenRange(text, SchoolRange, {{7, 5}, {8, 5}});
    EXPECT_EQ(text, U("全校=8_5,7_5]初^一.2=1_1]"));
    text = ReplaceForbiddenRange(text, SchoolRange, {});
    EXPECT_EQ(text, U("初^一.2=1_1]"));
    text = ReplaceForbiddenRange(text, U("初^一.2"), {});
    EXPECT_EQ(text, U("-"));
    for (const char* garbage : {"", "-", "abc", "]", "=]", "a=1_1,x,]b"}) {
        EXPECT_NO_THROW(ReadForbiddenCells(U(garbage)));
    }
    // A segment without a range name is skipped.
    EXPECT_TRUE(ReadForbiddenCells(U("=1_1]")).isEmpty());
}

TEST(TextsRules, SimultaneousLimit)
{
    // 99 is stored as 0, while 98, 3 and 0 are kept. Read back, 0 and 99 pass unchanged, while 100
    // and -5 both give 0.
    EXPECT_EQ(SimultaneousLimitToStore(99), 0);
    EXPECT_EQ(SimultaneousLimitToStore(98), 98);
    EXPECT_EQ(SimultaneousLimitToStore(0), 0);
    EXPECT_EQ(SimultaneousLimitToStore(3), 3);
    EXPECT_EQ(EffectiveSimultaneousLimit(0), 0);
    EXPECT_EQ(EffectiveSimultaneousLimit(99), 99);
    EXPECT_EQ(EffectiveSimultaneousLimit(100), 0);
    EXPECT_EQ(EffectiveSimultaneousLimit(-5), 0);
}

TEST(TextsRules, DisablePos)
{
    // Each entry's last digit is the second coordinate and the digits before it the first, so 103
    // gives {10,3}. Every listed garbage text, including 10 and 18, reads as no cells.
    EXPECT_EQ(ReadDisablePos(U("11,103")), QList<CellPos>({{1, 1}, {10, 3}}));
    EXPECT_EQ(ReadDisablePos(U("147")), QList<CellPos>({{14, 7}}));
    for (const char* garbage : {"", "-", ",", "1", "10", "18", "abc", "1a", "1234"}) {
        EXPECT_TRUE(ReadDisablePos(U(garbage)).isEmpty()) << garbage;
    }
    // Writing puts {1,1} before {10,3} and drops the duplicate.
    EXPECT_EQ(WriteDisablePos({{10, 3}, {1, 1}, {1, 1}}), U("11,103"));
    EXPECT_EQ(WriteDisablePos({}), U(""));
    const QList<QList<CellPos>> cases = {{}, {{1, 1}}, {{1, 1}, {1, 7}, {10, 3}, {14, 7}}};
    for (const auto& cells : cases) {
        EXPECT_EQ(ReadDisablePos(WriteDisablePos(cells)), cells);
    }
}

TEST(TextsRules, TeacherListsAndSameDay)
{
    // Teachers with no forbidden positions or no name are left out of the forbidden list. The flag
    // chooses same-day teachers, but a nameless teacher is left out there too.
    const QList<TeacherRuleSource> teachers = {
        {U("张三"), U("11,23"), false},
        {U("李四"), U("52"), true},
        {U("王五"), U(""), true},
        {U(""), U("11"), true},
        {U("沖奮"), U("11,103"), false},
    };
    const QString list = BuildTeacherForbiddenList(teachers);
    // Each entry is '(', the name, ',', the positions, and ','. TeacherForbiddenEntry gives back
    // the positions without the last comma.
    EXPECT_EQ(list, U("(张三,11,23,(李四,52,(沖奮,11,103,"));
    EXPECT_TRUE(IsTeacherCellForbidden(list, U("张三"), 2, 3));
    EXPECT_FALSE(IsTeacherCellForbidden(list, U("张三"), 5, 2));   // 李四's cell
    EXPECT_TRUE(IsTeacherCellForbidden(list, U("李四"), 5, 2));
    // A name must match whole, so 张 finds nothing.
    EXPECT_FALSE(IsTeacherCellForbidden(list, U("张"), 1, 1));
    EXPECT_FALSE(IsTeacherCellForbidden(list, U("王五"), 1, 1));
    EXPECT_TRUE(IsTeacherCellForbidden(list, U("沖奮"), 10, 3));
    EXPECT_FALSE(IsTeacherCellForbidden(list, U("沖奮"), 1, 3));
    EXPECT_EQ(TeacherForbiddenEntry(list, U("张三")), U("11,23"));
    EXPECT_EQ(TeacherForbiddenEntry(list, U("沖奮")), U("11,103"));
    EXPECT_EQ(TeacherForbiddenEntry(list, U("王五")), U(""));
    EXPECT_EQ(TeacherForbiddenEntry(U(""), U("")), U(""));

    const QString sameDay = BuildSameDayList(teachers);
    // Names are joined by '+' with a '+' at both ends, so an empty list is just '+'. Lookups match
    // only whole names, and an empty name matches none.
    EXPECT_EQ(sameDay, U("+李四+王五+"));
    EXPECT_TRUE(IsSameDayTeacher(sameDay, U("王五")));
    EXPECT_FALSE(IsSameDayTeacher(sameDay, U("王")));
    EXPECT_FALSE(IsSameDayTeacher(sameDay, U("")));
    EXPECT_EQ(BuildSameDayList({}), U("+"));

    bool flag = false;
    // The label is the name followed by __y when the flag is set. NameOfSameDayLabel gives the
    // name back for both kinds of label and reports the flag through the pointer.
    EXPECT_EQ(SameDayLabel(U("张三"), true), U("张三__y"));
    EXPECT_EQ(NameOfSameDayLabel(SameDayLabel(U("张三"), true), &flag), U("张三"));
    EXPECT_TRUE(flag);
    EXPECT_EQ(NameOfSameDayLabel(SameDayLabel(U("张三"), false), &flag), U("张三"));
    EXPECT_FALSE(flag);
}

} // namespace
