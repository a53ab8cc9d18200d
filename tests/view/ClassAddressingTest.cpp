/*
 * Tests how the course model turns class names into record offsets and back, names classes, and
 * fills its choosers. State is set directly through Writable() instead of from a database. An
 * offset is the class ordinal minus one, times periodsPerDay: 初^二.2 is class 6 + 2 = 8, so its
 * offset is (8 - 1) * 5 = 35. GradeIndex and GetClassRecordOffset are read from recordOffset, and
 * GetRecordOffsetOf only computes an offset without changing it.
 */
#include "tests/support/ModelFixture.h"
#include "tests/support/ModelTestAccess.h"

#include "view/core/ClassAddressing.h"

#include <gtest/gtest.h>

namespace {
// Grades 初^一 (6), 初^二 (5), 高^一 (4), five periods a day.
CCourseModel workedExample()
{
    CCourseModel m;
    Writable(m).gradeKeys = {QStringLiteral("初^一"), QStringLiteral("初^二"), QStringLiteral("高^一"), QStringLiteral("-1")};
    // The grades' class counts sit at indexes 1 to 3 and sum to totalClassCount 15.
    Writable(m).classCounts = {3, 6, 5, 4};
    Writable(m).totalClassCount = 15;
    Writable(m).periodsPerDay = 5;
    return m;
}
} // namespace

TEST(ClassAddressing, WorkedExampleOffsetsOrdinalsAndRows)
{
    struct Case { const char* name; int offset; int ordinal; };
    // The failing names are a class past the grade's four, an unknown grade, no class part, class
    // 0 and a non-numeric class.
    const Case cases[] = {
        {"初^一.1", 0, 1}, {"初^一.6", 25, 6}, {"初^二.1", 30, 7}, {"初^二.2", 35, 8}, {"高^一.4", 70, 15},
        {"高^一.5", -1, 0}, {"初^三.1", -1, 0}, {"初^二", -1, 0}, {"初^二.0", -1, 0}, {"初^一.x", -1, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        CCourseModel m = workedExample();
        const int offset = m.GetRecordOffsetOf(QString::fromUtf8(c.name));
        EXPECT_EQ(offset, c.offset);
        // Only valid offsets are shown, and they must name the class again.
        if (offset >= 0) {
            Writable(m).recordOffset = offset;
            EXPECT_EQ(m.GetShownClassOrdinal(), c.ordinal);
            EXPECT_EQ(m.GetClassPlainName(c.ordinal), QString::fromUtf8(c.name));
        }
    }
    CCourseModel m = workedExample();
    Writable(m).recordOffset = 35;
    m.GetRecordOffsetOf(QStringLiteral("高^一.2"));   // a lookup moves nothing on show
    // Still grade 1, taken from the unchanged offset 35.
    EXPECT_EQ(m.GradeIndex(), 1);
    Writable(m).viewMode = ViewMode::Subject;
    EXPECT_EQ(m.GetRecordOffsetOf(QStringLiteral("初^二.4")), 30);   // subject view: the grade's first class
}

TEST(ClassAddressing, TheOffsetIsThatOfTheClassOnShow)
{
    CCourseModel m = workedExample();
    Writable(m).recordOffset = 35;              // 初^二.2
    EXPECT_EQ(m.GetClassRecordOffset(), 35);
    EXPECT_EQ(m.GradeIndex(), 1);
    Writable(m).viewMode = ViewMode::Room;      // the same class in every view
    EXPECT_EQ(m.GetClassRecordOffset(), 35);
    // 75 is 15 * 5, the first row past the last class.
    Writable(m).recordOffset = 75;              // beyond the last class
    EXPECT_EQ(m.GetClassRecordOffset(), -1);
    EXPECT_EQ(m.GradeIndex(), 0);
    Writable(m).periodsPerDay = 0;
    // Zero periods give ordinal 0 instead of a division by zero.
    EXPECT_EQ(ClassAddressing::Ordinal(35, 0), 0);
}

TEST(ClassAddressing, Names)
{
    CCourseModel m = workedExample();
    FakeLeftPane pane;
    pane.names[QStringLiteral("初^二")] = {QStringLiteral("甲班"), QStringLiteral("乙班")};
    Writable(m).leftPane = &pane;
    // Ordinal 8 is 初^二.2; the flag drops the " 班 " suffix. Ordinal 16 is past the 15 classes, so
    // the name is empty.
    EXPECT_EQ(m.GetClassDisplayName(8, false), QStringLiteral("初^二.2 班 "));
    EXPECT_EQ(m.GetClassDisplayName(8, true), QStringLiteral("初^二.2"));
    EXPECT_EQ(m.GetClassDisplayName(16, false), QString());
    Writable(m).customNamesShown = true;
    // The second custom name of 初^二 replaces the number.
    EXPECT_EQ(m.GetClassDisplayName(8, false), QStringLiteral("初^二.乙班 班 "));
    EXPECT_EQ(m.GetClassPlainName(8), QStringLiteral("初^二.2"));   // the plain name never takes the custom one
    // Custom names are also looked up; an unknown one gives -1.
    EXPECT_EQ(m.GetRecordOffsetOf(QStringLiteral("初^二.乙班")), 35);
    EXPECT_EQ(m.GetRecordOffsetOf(QStringLiteral("初^二.丙班")), -1);

    Writable(m).departmentCount = 2;
    // "^" is dropped. With two departments the department stays, and the flag also drops the dot.
    EXPECT_EQ(m.ShortClassName(QStringLiteral("初^二.2"), false), QStringLiteral("初二.2"));
    EXPECT_EQ(m.ShortClassName(QStringLiteral("初^二.2"), true), QStringLiteral("初二2"));
    Writable(m).departmentCount = 1;
    // With one department, the department is dropped too.
    EXPECT_EQ(m.ShortClassName(QStringLiteral("小^二.2"), false), QStringLiteral("二.2"));
}

TEST(ClassAddressing, ChooserEntries)
{
    using ClassAddressing::DepartmentChooserEntries;
    using ClassAddressing::GradeChooserEntries;
    // "-" stands for grade keys without a department when others have one. "全校班级" appears in the
    // cases with two departments, and count holds the department count.
    struct Case { QStringList keys; QStringList depts; int count; QString dept; QStringList grades; };
    const QList<Case> cases = {
        {{"初^一", "初^二", "高^一", "-1"}, {"初", "高", "全校班级"}, 2, "初", {"一", "二"}},
        {{"小^一", "小^二", "小^六", "-1"}, {"小"}, 1, "小", {"一", "二", "六"}},
        {{"一", "二", "初^一", "-1"}, {"初", "-", "全校班级"}, 2, "-", {"一", "二"}},
        {{"一", "二", "-1"}, {}, 0, "", {"一", "二"}},
        // a department is matched exactly, never as a part of another one
        {{"电子^一", "应用电子^一", "-1"}, {"电子", "应用电子", "全校班级"}, 2, "电子", {"一"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.keys.join(QLatin1Char(' ')).toStdString());
        const auto d = DepartmentChooserEntries(c.keys);
        EXPECT_EQ(d.entries, c.depts);
        EXPECT_EQ(d.count, c.count);
        EXPECT_EQ(GradeChooserEntries(c.keys, c.dept), c.grades);
    }
}

TEST(ClassAddressing, EmptyGradeListLeavesTheDepartmentChooser)
{
    CCourseModel m;
    Writable(m).departmentChooser.entries = {QStringLiteral("初")};
    Writable(m).departmentChooser.current = 0;
    // With no grade keys the chooser keeps its entries.
    m.FillDepartmentCombo();
    EXPECT_EQ(m.State().departmentChooser.entries, QStringList{QStringLiteral("初")});
}

TEST(ClassAddressing, ClassParts)
{
    CCourseModel m = workedExample();
    Writable(m).gradeMembers = {QString(), QStringLiteral("(0)x(1)a,(2)b,(3)c,(5)e")};
    // Grade 1 is 初^二, with classes 1 to 5. Each class gets the text after its "(k)" up to the next
    // marker.
    m.SplitGradeAssignment(1);
    // Class 4 has no marker: nothing is assigned to it (the wizard alone copies class 3).
    EXPECT_EQ(m.State().classParts, (QStringList{"", "a,", "b,", "c,", "", "e"}));
}

TEST(ClassAddressing, ReplaceClassNumberWithName)
{
    CCourseModel m;
    FakeLeftPane pane;
    pane.names[QStringLiteral("初^一")] = {QStringLiteral("一班"), QStringLiteral("二班"), QStringLiteral("三班")};
    pane.names[QStringLiteral("一")] = {QStringLiteral("甲")};
    Writable(m).leftPane = &pane;
    struct Case { QString in, out; };
    // Only a "(n) grade.k>" line has k replaced by the pane's k-th name. Without ">", the leading
    // "(n)" or ".k", the line is unchanged.
    const QList<Case> cases = {
        {"(1) 初^一.3>语文_5", "(1) 初^一.三班>语文_5"},
        {"(2) 一.1>数学_4", "(2) 一.甲>数学_4"},
        {"(1) 初^一.3 语文", "(1) 初^一.3 语文"},
        {"初^一.3>语文", "初^一.3>语文"},
        {"(1) 初^一>语文", "(1) 初^一>语文"},
    };
    for (const Case& c : cases) {
        QString line = c.in;
        m.ReplaceClassNumberWithName(line);
        EXPECT_EQ(line, c.out) << c.in.toStdString();
    }
}

TEST(ClassAddressing, ScopeKeys)
{
    CCourseModel m;
    Writable(m).departmentChooser.entries = {QStringLiteral("-")};
    Writable(m).departmentChooser.current = 0;
    Writable(m).gradeChooser.entries = {QStringLiteral("一")};
    Writable(m).gradeChooser.current = 0;
    Writable(m).classChooser.entries = {QStringLiteral("1"), QStringLiteral("2")};
    Writable(m).classChooser.current = 1;
    // Each scope level adds one part: school, department, department^grade, then ".class" from the
    // class chooser's current entry, "2".
    const QString expected[] = {"全校", "-", "-^一", "-^一.2"};
    for (int scope = 0; scope <= 3; ++scope) {
        Writable(m).scopeLevel = ScopeLevel(scope);
        EXPECT_EQ(m.GetScopeKey(), expected[scope]);
    }
    EXPECT_EQ(m.CurrentGradeKey(), QStringLiteral("一"));
}
