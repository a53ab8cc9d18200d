/*
 * Exercises the grade assignment texts and what is built from them. A grade text holds '(0)' for
 * the whole grade and '(k)' for class k, and each part is a comma list of
 * 'subject_periods=teacher+teacher' items. Readers and writers for week plans, items, class parts
 * and member lists are checked by round trips and by garbage that must read as empty. CRenameLog
 * composes successive renames into one mapping, which RenameInMemberList and
 * RenameInGradeAssignment apply to stored texts; an empty new name means deletion.
 */
#include "school/formats/AssignmentItem.h"
#include "school/formats/GradeAssignmentText.h"
#include "school/formats/MemberListText.h"
#include "school/formats/RenameLog.h"
#include "school/formats/WeekPlanText.h"

#include <gtest/gtest.h>

#include <ostream>

// Lets gtest print a QString as quoted text in failure messages.
static void PrintTo(const QString& s, std::ostream* os) { *os << '"' << s.toStdString() << '"'; }

namespace {

QString U(const char* s) { return QString::fromUtf8(s); }
QStringList L(std::initializer_list<const char*> items)
{
    QStringList list;
    for (const char* i : items)
        list << U(i);
    return list;
}

// The worked example: grade 初^一 with two classes.
const char* kGrade = "(0)语文_6=张三+李四,数学_5=王五,体育_2=赵六(1)语文_6=张三,数学_5=王五,"
                     "体育_2=赵六+王五(2)语文_6=李四,数学_5=王五,体育_2=赵六";

// Collects the named teacher's entries from one grade and rebuilds the stored plan from them.
// stored defaults to '-', the no-plan text.
QString WeekPlanOf(const QString& gradeText, int classes, const QString& name, const QString& stored = U("-"))
{
    return RebuiltWeekPlan(stored, CollectWeekPlanEntries({{U("初^一"), gradeText, classes}}, name));
}

TEST(TextsAssignment, WorkedExampleWeekPlans)
{
    // Entries are numbered from 1, joined by two spaces and written 'grade.class>head'. The head
    // keeps the co-teachers listed before the teacher, as in class 1's joint item.
    EXPECT_EQ(WeekPlanOf(U(kGrade), 2, U("王五")), U("(1) 初^一.1>数学_5  (2) 初^一.1>体育_2=赵六  (3) 初^一.2>数学_5"));
    EXPECT_EQ(WeekPlanOf(U(kGrade), 2, U("赵六")), U("(1) 初^一.1>体育_2  (2) 初^一.2>体育_2"));
    EXPECT_EQ(WeekPlanOf(U(kGrade), 2, U("张三")), U("(1) 初^一.1>语文_6"));   // "(0)" gives no entry
    // With no entries the stored text comes back as it was, '-' here and '' below.
    EXPECT_EQ(WeekPlanOf(U(kGrade), 2, U("孙七")), U("-"));
    // A third class without its marker (the class count was raised since) has nobody's lessons.
    EXPECT_EQ(WeekPlanOf(U(kGrade), 3, U("李四")), U("(1) 初^一.2>语文_6"));
    EXPECT_EQ(WeekPlanOf(U(kGrade), 2, U("孙七"), U("")), U(""));
    EXPECT_EQ(WeekPlanOf(U(kGrade), 2, U("")), U("-"));
}

TEST(TextsAssignment, WeekPlanHeadsListEveryItemLeftToRight)
{
    struct Case { const char* part; const char* name; QStringList heads; };
    // A head is 'subject_periods', plus '=' and the teachers standing before the name when there
    // are any. A name matches only whole.
    const Case cases[] = {
        {"S_4=A+B", "A", L({"S_4"})},
        {"S_4=A+B", "B", L({"S_4=A"})},
        {"S_4=B+A,T_2=A+B", "B", L({"S_4", "T_2=A"})},
        // A teaches all three items; none is lost because a later item matched another pattern.
        {"S_4=X+A,T_2=A,U_3=A", "A", L({"S_4=X", "T_2", "U_3"})},
        {"S_4=X+A,T_2=A+Y", "A", L({"S_4=X", "T_2"})},
        {"S_4=+B", "B", L({"S_4"})},     // an older text with a dangling "+"
        {"S_4=A+B+C", "C", L({"S_4=A+B"})},
        {"语文_5=张三丰,数学_4=张三", "张三", L({"数学_4"})},
        {"", "A", {}},
        {"-", "A", {}},
        {"garbage", "A", {}},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(WeekPlanHeadsInPart(U(c.part), U(c.name)), c.heads) << c.part << " / " << c.name;
    }
}

TEST(TextsAssignment, WeekPlanRoundTripAndGarbage)
{
    // Lists of (grade, class, head) entries must read back equal after writing, including the
    // empty list and a two-digit class.
    const QList<QList<WeekPlanEntry>> cases = {
        {},
        {{U("初^一"), 1, U("数学_5")}},
        {{U("初^一"), 1, U("数学_5")}, {U("高中^奮沖"), 12, U("体育_2=赵六+王五")}, {U("初^一"), 3, U("语文_6")}},
    };
    for (const auto& entries : cases) {
        EXPECT_EQ(ReadWeekPlan(WriteWeekPlan(entries)), entries);
    }
    // Each text reads as no entries at all, including a plan numbered from 2 and ones with a
    // missing or zero class.
    for (const char* garbage : {"", "-", "(1)", "(1) >", "(1) 初一>x", "(2) 初^一.1>数学_5", "  (", "(1) a.0>b"}) {
        EXPECT_TRUE(ReadWeekPlan(U(garbage)).isEmpty()) << garbage;
    }
    EXPECT_FALSE(HasWeekPlan(U("")));
    EXPECT_FALSE(HasWeekPlan(U("-")));
    EXPECT_TRUE(HasWeekPlan(U("(1) 初^一.1>数学_5")));
}

TEST(TextsAssignment, FindTeacherInAssignment)
{
    struct Case { const char* text; const char* name; int at; };
    // The result is the index of the name where it stands whole after '=' or '+' and before ',',
    // '+', '(' or the end. The first case gives 5, just past '=', and the fifth gives 11, ended by
    // the next class marker.
    const Case cases[] = {
        {"语文_6=张三", "张三", 5},
        {"张三", "张三", -1},
        {"语文_5=张三,数学_4=张三丰", "张三丰", 13},
        {"语文_5=张三丰,数学_4=李四", "张三", -1},
        {"(1)体育_2=赵六+王五(2)语文_6=李四", "王五", 11},
        // The leftmost place wins, whatever separator pair stands around it.
        {"S_4=X+A,T_2=A+Y", "A", 6},
        {"S_4=沖+奮", "奮", 6},
        {"", "A", -1},
        {"A", "", -1},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(FindTeacherInAssignment(U(c.text), U(c.name)), c.at) << c.text << " / " << c.name;
    }
}

TEST(TextsAssignment, FindItemWithKey)
{
    // An item is found only where the key begins it, at 0 or just after a comma, so the second
    // item is found at 8.
    const QString part = U("语文_6=张三,数学_5=王五");
    EXPECT_EQ(FindItemWithKey(part, U("语文_6=")), 0);
    EXPECT_EQ(FindItemWithKey(part, U("数学_5=")), 8);
    EXPECT_EQ(FindItemWithKey(part, U("数学_4=")), -1);
    EXPECT_EQ(FindItemWithKey(U(""), U("语文_6=")), -1);
    EXPECT_EQ(FindItemWithKey(part, U("")), -1);
    // A key is the item head with '=' appended, built from one text or from subject and periods.
    EXPECT_EQ(AssignmentItemKey(U("语文_6")), U("语文_6="));
    EXPECT_EQ(AssignmentItemKey(U("语文"), U("6")), U("语文_6="));
}

TEST(TextsAssignment, AssignmentItemRoundTrip)
{
    // Items with no teachers, one, two and three must all survive a write and a read.
    const QList<AssignmentItem> cases = {
        {U("语文"), U("6"), {}},
        {U("语文"), U("6"), {U("张三")}},
        {U("体育"), U("2"), {U("赵六"), U("王五")}},
        {U("奮沖"), U("30"), {U("沖"), U("奮"), U("鋆")}},
    };
    for (const AssignmentItem& item : cases) {
        EXPECT_EQ(ReadAssignmentItem(WriteAssignmentItem(item)), item);
    }
    EXPECT_EQ(ReadAssignmentItem(U("")).subject, U(""));
    EXPECT_EQ(ReadAssignmentItem(U("数学_5")).periods, U("5"));
    // A dangling '+' from an older text yields no empty teacher.
    EXPECT_EQ(AssignmentItemTeachers(U("体育_2=+王五")), L({"王五"}));
    EXPECT_EQ(SplitAssignmentPart(U("")), QStringList());
    // An item with an empty teacher list keeps its trailing '=' through a split and a join.
    EXPECT_EQ(JoinAssignmentPart(SplitAssignmentPart(U("a_1=x,b_2="))), U("a_1=x,b_2="));
}

TEST(TextsAssignment, JointItemWidthLimit)
{
    // Each of the two subject characters counts 2 and '_2=' counts 1 each, giving 7. A new teacher
    // adds '+' plus its width, and the total may reach 100 but not 101.
    const QString item = U("体育_2=") + QString(45, QChar(0x5F20));   // width 7 + 90
    EXPECT_TRUE(CanAddJointTeacher(item, U("a")));    // 97 + 1 + 1 = 99
    EXPECT_TRUE(CanAddJointTeacher(item, U("ab")));   // 100
    EXPECT_TRUE(CanAddJointTeacher(item, U("王")));   // 100
    EXPECT_FALSE(CanAddJointTeacher(item, U("王a"))); // 101
}

TEST(TextsAssignment, ClassPartsOfStoredTexts)
{
    constexpr auto Empty = MissingClassPart::Empty;
    constexpr auto Before = MissingClassPart::FromClassBefore;
    struct Case { const char* text; int n; MissingClassPart missing; const char* part; };
    // Class n's part is read, with 0 meaning the whole grade. A missing '(n)' gives '' under Empty
    // and the nearest earlier class's part under FromClassBefore. '-', '_' and negative n give ''.
    const Case cases[] = {
        {"(0)语文_5=(1)数学_5=李四,(2)英语_4=王五", 1, Empty, "数学_5=李四,"},
        // A class without its marker: nothing assigned, or the wizard's copy of the class before.
        {"(0)(1)a(2)b(4)d", 3, Empty, ""},
        {"(0)(1)a(2)b(4)d", 3, Before, "b"},
        {"(0)(1)a(2)b(4)d", 4, Empty, "d"},
        {"(0)(1)a(2)b(4)d", 4, Before, "d"},
        {"(0)(2)b", 1, Before, ""},
        {"(1)a(2)b(3)c(4)d(5)e(6)f(7)g(8)h(9)i(10)j(11)k", 1, Empty, "a"},
        {"(1)a(2)b(3)c(4)d(5)e(6)f(7)g(8)h(9)i(10)j(11)k", 11, Before, "k"},
        {"-", 1, Before, ""},
        {"_", 1, Empty, ""},
        // "(1)" is not found inside "(11)".
        {"(0)(11)X_1=十一", 1, Empty, ""},
        {"(0)(11)X_1=十一", 11, Before, "X_1=十一"},
        {"(0)S_4=A+B(1)S_4=A", 0, Before, "S_4=A+B"},
        {"(1)S_4=A", 0, Empty, ""},
        {"(0)a(1)b", -1, Before, ""},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(GradeAssignmentPart(U(c.text), c.n, c.missing), U(c.part)) << c.text << " " << c.n;
    }
}

TEST(TextsAssignment, SplitAndJoin)
{
    // A grade raised from three classes to five.
    const QString text = U("(0)S_4=A+B(1)S_4=A(2)S_4=B(3)T_1=C");
    // Under FromClassBefore each added class copies the one before it, so classes 4 and 5 both
    // repeat class 3.
    EXPECT_EQ(SplitGradeAssignment(text, 5, MissingClassPart::FromClassBefore),
              L({"S_4=A", "S_4=B", "T_1=C", "T_1=C", "T_1=C"}));
    EXPECT_EQ(SplitGradeAssignment(text, 5, MissingClassPart::Empty), L({"S_4=A", "S_4=B", "T_1=C", "", ""}));
    EXPECT_EQ(ReadGradeAssignment(text, 4, MissingClassPart::Empty).wholeGrade, U("S_4=A+B"));
    // Texts without markers read as an empty whole-grade part and exactly as many empty classes as
    // requested, under either rule.
    for (const char* empty : {"-", "_", "", "garbage"}) {
        for (const MissingClassPart missing : {MissingClassPart::Empty, MissingClassPart::FromClassBefore}) {
            const GradeAssignment g = ReadGradeAssignment(U(empty), 3, missing);
            EXPECT_EQ(g.wholeGrade, U(""));
            EXPECT_EQ(g.classes, L({"", "", ""})) << empty;
        }
    }
    EXPECT_EQ(SplitGradeAssignment(text, 0, MissingClassPart::FromClassBefore), QStringList());
    // Only class 11 is set, so ten empty classes must read back before it.
    QStringList eleven;
    for (int k = 1; k <= 11; ++k)
        eleven << (k == 11 ? U("X_1=十一") : QString());

    // Each grade must read back equal when its class count is passed in. The cases include no
    // classes, empty classes and a teacher-less item.
    const QList<GradeAssignment> cases = {
        {U(""), {}},
        {U(""), L({"", ""})},
        {U("语文_6=张三+李四"), L({"语文_6=张三,数学_5=", "语文_6=李四"})},
        {U("奮_1=沖"), L({"奮_1=沖+鋆", "", "奮_1="})},
        {U(""), eleven},
    };
    for (const GradeAssignment& g : cases) {
        EXPECT_EQ(ReadGradeAssignment(WriteGradeAssignment(g), int(g.classes.size()), MissingClassPart::Empty), g);
    }
    // Joining writes '(0)' before the whole-grade part and numbers the classes from 1.
    EXPECT_EQ(JoinGradeAssignment(U("a"), L({"b", "c"})), U("(0)a(1)b(2)c"));
}

TEST(TextsAssignment, RenameLog)
{
    CRenameLog log;
    // A to B followed by B to C is kept as one entry from A to C.
    log.LogRename(U("A"), U("B"));
    log.LogRename(U("B"), U("C"));
    EXPECT_EQ(log.Entries(), QList<strChange>({{U("A"), U("C")}}));

    log.Clear();
    // Renaming back to the starting name cancels the entry.
    log.LogRename(U("A"), U("B"));
    log.LogRename(U("B"), U("A"));
    EXPECT_TRUE(log.IsEmpty());

    log.LogRename(U("A"), U("B"));
    // A deletion composes like any rename, and B is no longer found as a new name.
    log.LogRename(U("B"), U(""));
    EXPECT_EQ(log.Entries(), QList<strChange>({{U("A"), U("")}}));
    EXPECT_EQ(log.FindRenameByNewName(U("")), 0);
    EXPECT_EQ(log.FindRenameByNewName(U("B")), -1);

    log.Clear();
    // A swap through a temporary name ends as two entries, and Map returns names outside the log
    // unchanged.
    log.LogRename(U("A"), U("X"));
    log.LogRename(U("B"), U("A"));
    log.LogRename(U("X"), U("B"));
    EXPECT_EQ(log.Entries(), QList<strChange>({{U("A"), U("B")}, {U("B"), U("A")}}));
    EXPECT_EQ(log.Map(U("A")), U("B"));
    EXPECT_EQ(log.Map(U("B")), U("A"));
    EXPECT_EQ(log.Map(U("C")), U("C"));

    log.Clear();
    // A rename to the same name, and one from the empty name, are not logged.
    log.LogRename(U("A"), U("A"));
    log.LogRename(U(""), U("A"));
    EXPECT_TRUE(log.IsEmpty());
}

TEST(TextsAssignment, MemberListReadWrite)
{
    // '-' stands for the empty list. Writing an empty list, or one holding only empty names, gives
    // '-' again, while JoinMemberList joins without that marker.
    EXPECT_TRUE(ReadMemberList(U("-")).isEmpty());
    EXPECT_TRUE(ReadMemberList(U("")).isEmpty());
    // A row that an older deletion left with empty pieces holds no empty member.
    EXPECT_EQ(ReadMemberList(U("A,,C")), L({"A", "C"}));
    EXPECT_EQ(ReadMemberList(U(",A,")), L({"A"}));
    EXPECT_EQ(WriteMemberList({}), U("-"));
    EXPECT_EQ(WriteMemberList(L({"", "A", "", "C", ""})), U("A,C"));
    EXPECT_EQ(WriteMemberList(L({""})), U("-"));
    EXPECT_EQ(JoinMemberList(L({""})), U(""));
    const QList<QStringList> cases = {{}, L({"张三"}), L({"张三", "李四"}), L({"沖", "奮", "鋆"})};
    for (const QStringList& names : cases) {
        EXPECT_EQ(ReadMemberList(WriteMemberList(names)), names);
    }
    EXPECT_TRUE(MemberListContains(U("张三,李四"), U("李四")));
    EXPECT_FALSE(MemberListContains(U("张三丰,李四"), U("张三")));
    // The '-' marker is not a member.
    EXPECT_FALSE(MemberListContains(U("-"), U("-")));
}

TEST(TextsAssignment, RenameInMemberList)
{
    CRenameLog rename;
    rename.LogRename(U("张三"), U("张三丰"));
    struct Case { const char* before; const char* after; bool changed; };
    // Every whole occurrence is renamed, and the result tells whether the text changed.
    const Case renames[] = {
        {"张三", "张三丰", true},           // the sole member
        {"李四,张三", "李四,张三丰", true},
        {"张三,张三,李四", "张三丰,张三丰,李四", true},
        {"李四,张三,张三,王五", "李四,张三丰,张三丰,王五", true},
        {"张三丰", "张三丰", false},        // never inside a longer name
        {"老张三,李四", "老张三,李四", false},
        {"-", "-", false},
        {"", "", false},
    };
    for (const Case& c : renames) {
        QString text = U(c.before);
        EXPECT_EQ(RenameInMemberList(text, rename), c.changed) << c.before;
        EXPECT_EQ(text, U(c.after)) << c.before;
    }

    // A deleted member leaves the list, wherever he stood; a damaged row is mended on the way.
    CRenameLog deletion;
    deletion.LogRename(U("B"), U(""));
    // A deletion removes each occurrence with its comma and mends empty pieces even when nothing
    // else changes. When no member remains it leaves an empty text, not '-'.
    const Case deletions[] = {
        {"A,B,C", "A,C", true}, {"B,A", "A", true}, {"A,B", "A", true}, {"B,B", "", true},
        {"B", "", true},        {"A,,C", "A,C", true}, {"A,C", "A,C", false},
    };
    for (const Case& c : deletions) {
        QString text = U(c.before);
        EXPECT_EQ(RenameInMemberList(text, deletion), c.changed) << c.before;
        EXPECT_EQ(text, U(c.after)) << c.before;
    }
}

TEST(TextsAssignment, SwapThroughTemporaryNameStaysASwap)
{
    CRenameLog log;
    log.LogRename(U("A"), U("X"));
    log.LogRename(U("B"), U("A"));
    log.LogRename(U("X"), U("B"));
    // The log is applied to all names at once, so A and B trade places instead of both ending as
    // one name.
    QString members = U("A,B");
    EXPECT_TRUE(RenameInMemberList(members, log));
    EXPECT_EQ(members, U("B,A"));
    members = U("C,A,B,D");
    RenameInMemberList(members, log);
    EXPECT_EQ(members, U("C,B,A,D"));
    // The swap holds across the whole-grade part and every class part.
    QString grade = U("(0)S_4=A+B(1)S_4=A,T_2=B(2)S_4=B+A");
    EXPECT_TRUE(RenameInGradeAssignment(grade, log));
    EXPECT_EQ(grade, U("(0)S_4=B+A(1)S_4=B,T_2=A(2)S_4=A+B"));
}

TEST(TextsAssignment, RenameInGradeAssignment)
{
    CRenameLog log;
    log.LogRename(U("王五"), U("王五一"));
    // The new name begins with the old one, yet each occurrence gains the suffix only once.
    QString text = U(kGrade);
    EXPECT_TRUE(RenameInGradeAssignment(text, log));
    EXPECT_EQ(text, U("(0)语文_6=张三+李四,数学_5=王五一,体育_2=赵六(1)语文_6=张三,数学_5=王五一,"
                      "体育_2=赵六+王五一(2)语文_6=李四,数学_5=王五一,体育_2=赵六"));

    CRenameLog last;
    last.LogRename(U("赵六"), U("沖奮"));   // the last teacher of the last class
    text = U(kGrade);
    // A name at the very end of the text, and one ended by the '(2)' marker, are both renamed.
    EXPECT_TRUE(RenameInGradeAssignment(text, last));
    EXPECT_TRUE(text.endsWith(U("体育_2=沖奮")));
    EXPECT_TRUE(text.contains(U("体育_2=沖奮+王五(2)")));

    CRenameLog prefix;
    prefix.LogRename(U("张三"), U("李"));
    text = U("(1)语文_6=张三丰,数学_5=老张三");
    // Names that merely contain the old one are left alone, and the result is false.
    EXPECT_FALSE(RenameInGradeAssignment(text, prefix));
    EXPECT_EQ(text, U("(1)语文_6=张三丰,数学_5=老张三"));

    // Texts that hold no assignment stay as they are.
    for (const char* stays : {"", "-", "_"}) {
        QString t = U(stays);
        EXPECT_FALSE(RenameInGradeAssignment(t, log));
        EXPECT_EQ(t, U(stays));
    }
}

TEST(TextsAssignment, DeletedTeacherLeavesNoEmptyTeacher)
{
    struct Case { const char* name; const char* before; const char* after; };
    // Deleting drops the name with one '+'. An item that loses its only teacher keeps its
    // 'subject_periods=' head.
    const Case cases[] = {
        {"赵六", "(1)体育_2=赵六", "(1)体育_2="},
        {"王五", "(1)体育_2=赵六+王五(2)数学_5=王五", "(1)体育_2=赵六(2)数学_5="},
        {"赵六", "(1)体育_2=赵六+王五,语文_6=李四", "(1)体育_2=王五,语文_6=李四"},
        {"B", "(0)S_4=A+B+C", "(0)S_4=A+C"},
    };
    for (const Case& c : cases) {
        CRenameLog log;
        log.LogRename(U(c.name), U(""));
        QString text = U(c.before);
        EXPECT_TRUE(RenameInGradeAssignment(text, log)) << c.before;
        EXPECT_EQ(text, U(c.after)) << c.before;
    }
}

TEST(TextsAssignment, ReplaceNameBetween)
{
    QString text = U("=A,A,A,");
    // Matches may share a separator, so both A's between commas change, while the first, after
    // '=', does not.
    EXPECT_TRUE(ReplaceNameBetween(U(","), U(","), U("A"), U("B"), text));
    EXPECT_EQ(text, U("=A,B,B,"));
    // Replacing a name by itself reports no change.
    EXPECT_FALSE(ReplaceNameBetween(U(","), U(","), U("A"), U("A"), text));
    text = U("+A+");
    // A replacement that contains the old name between the same separators must still let the call
    // end.
    EXPECT_TRUE(ReplaceNameBetween(U("+"), U("+"), U("A"), U("A+A"), text));   // terminates
}

} // namespace
