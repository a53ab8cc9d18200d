/*
 * Tests that renaming a grade key rewrites every stored text that names it: the grade table,
 * teachers' week plans and manager fields, the timetable memos and the course range keys. Only
 * whole keys match, so a longer key such as "初^一二", another department's grade, or a bare grade
 * without its department is left as written. A duplicate or unchanged name writes nothing, and a
 * write that fails during the rename leaves the stored texts as they were.
 */
#include "school/store/NameCarry.h"

#include "platform/core/Database.h"
#include "tests/support/TempDatabase.h"

#include <gtest/gtest.h>

using namespace NameCarry;

namespace {

TEST(NameCarry, KeyRewrites)
{
    // In each entry the class key before ">" is rewritten when its grade part is the old key;
    // "高^一" differs in department, and "一" alone is no whole key, so those entries stay.
    EXPECT_EQ(RewriteWeekPlanKey("(1) 初^一.3>语文_5  (2) 初^一.4>数学_4", "初^一", "初^七"),
              QStringLiteral("(1) 初^七.3>语文_5  (2) 初^七.4>数学_4"));
    EXPECT_EQ(RewriteWeekPlanKey("(1) 高^一.3>语文_5", "初^一", "初^七"), QStringLiteral("(1) 高^一.3>语文_5"));
    EXPECT_EQ(RewriteWeekPlanKey("(1) 初^一.3>语文_5", "一", "七"), QStringLiteral("(1) 初^一.3>语文_5"));

    // Each range entry ends with "]", and its key stands before "="; the grade key and a class key
    // of that grade are rewritten, while "初^一二" is another key and "-" stays as it is.
    EXPECT_EQ(RewriteRangeKeys("全校=1_1]初^一=2_3,4_5]初^一.2=3_4]初^一二=1_1]", "初^一", "初^七"),
              QStringLiteral("全校=1_1]初^七=2_3,4_5]初^七.2=3_4]初^一二=1_1]"));
    EXPECT_EQ(RewriteRangeKeys("-", "初^一", "初^七"), QStringLiteral("-"));
    EXPECT_EQ(RewriteRangeKeys("初^一=1_1]", "一", "七"), QStringLiteral("初^一=1_1]"));

    EXPECT_EQ(RewriteClassKey("初^一.3", "初^一", "初^七"), QStringLiteral("初^七.3"));
    // Text after the class number, such as " 班 ", is kept; an empty field gives an empty result.
    EXPECT_EQ(RewriteClassKey("初^一.3 班 ", "初^一", "初^七"), QStringLiteral("初^七.3 班 "));
    EXPECT_EQ(RewriteClassKey("初^一二.3", "初^一", "初^七"), QStringLiteral("初^一二.3"));
    EXPECT_EQ(RewriteClassKey("", "初^一", "初^七"), QString());
}

// Four grades: 初^一 with two classes, 初^三 with one, and 初^二 and the unnamed grade with none; the
// timetable holds two rows for each of the three classes, and the class name sits in the memo of
// the class's first row.
struct School {
    TempDatabase t;
    School()
    {
        t.db.ExecuteScript(QStringLiteral(
            "INSERT INTO GradeSet (ClassNum, GradeName, Ex1) VALUES"
            " (2, '初^一', 'old,'), (0, '初^二', 'keep,'), (1, '初^三', ''), (0, '', 'x,');"
            "INSERT INTO TeacherPlan (TeacherName, WeekPlan, Manager) VALUES"
            " ('张三', '(1) 初^一.1>语文_5  (2) 初^三.1>语文_5', '初^一.2 班 '),"
            " ('李四', '(1) 初^三.1>数学_4', '初^三.1 班 ');"
            "INSERT INTO Wendrix (Memo) VALUES ('初^一.1'), (''), ('初^一.2'), (''), ('初^三.1'), ('');"
            "INSERT INTO CourseSet (CourseName, NoSetPosition) VALUES ('语文', '初^一=1_1]初^一.2=2_2]'), ('数学', '-');"));
    }
    // Reads the first column of each result row as text; the const_cast lets this const helper
    // call Query on the fixture's database.
    QStringList column(const QString& sql) const
    {
        QStringList out;
        for (const DbRow& r : const_cast<CDatabase&>(t.db).Query(sql))
            out.append(r[0].toString());
        return out;
    }
};

TEST(NameCarry, GradeRenameReachesEveryStoredKey)
{
    School s;
    EXPECT_EQ(RenameGrade(s.t.db, 1, "初^一", "初^七"), GradeRename::Renamed);
    EXPECT_EQ(s.column("SELECT GradeName FROM GradeSet ORDER BY id"), (QStringList{"初^七", "初^二", "初^三", ""}));
    EXPECT_EQ(s.column("SELECT WeekPlan FROM TeacherPlan ORDER BY id"),
              (QStringList{"(1) 初^七.1>语文_5  (2) 初^三.1>语文_5", "(1) 初^三.1>数学_4"}));
    EXPECT_EQ(s.column("SELECT Manager FROM TeacherPlan ORDER BY id"), (QStringList{"初^七.2 班 ", "初^三.1 班 "}));
    EXPECT_EQ(s.column("SELECT Memo FROM Wendrix ORDER BY id"),
              (QStringList{"初^七.1", "", "初^七.2", "", "初^三.1", ""}));
    EXPECT_EQ(s.column("SELECT NoSetPosition FROM CourseSet ORDER BY id"),
              (QStringList{"初^七=1_1]初^七.2=2_2]", "-"}));
}

TEST(NameCarry, DuplicateOrUnchangedKeyWritesNothing)
{
    School s;
    const QStringList before = s.column("SELECT WeekPlan FROM TeacherPlan ORDER BY id");
    // 初^二 has no classes and no grade node, but it still owns the key.
    EXPECT_EQ(RenameGrade(s.t.db, 1, "初^一", "初^二"), GradeRename::Duplicate);
    EXPECT_EQ(RenameGrade(s.t.db, 1, "初^一", "初^三"), GradeRename::Duplicate);
    EXPECT_EQ(RenameGrade(s.t.db, 1, "初^一", "初^一"), GradeRename::Unchanged);
    EXPECT_EQ(s.column("SELECT GradeName FROM GradeSet ORDER BY id"), (QStringList{"初^一", "初^二", "初^三", ""}));
    EXPECT_EQ(s.column("SELECT WeekPlan FROM TeacherPlan ORDER BY id"), before);
}

TEST(NameCarry, FailedRenameRollsBack)
{
    School s;
    // The hook throws on any statement that mentions CourseSet, so the rename fails while it is
    // writing the course range keys.
    s.t.db.setWriteHook([](const QString& sql) {
        if (sql.contains(QStringLiteral("CourseSet")))
            throw DbError(QStringLiteral("disk full"));
    });
    EXPECT_THROW(RenameGrade(s.t.db, 1, "初^一", "初^七"), DbError);
    s.t.db.setWriteHook({});
    // The grade name and the first memo still read 初^一, so none of the rename's writes stayed
    // after the throw.
    EXPECT_EQ(s.column("SELECT GradeName FROM GradeSet ORDER BY id").first(), QStringLiteral("初^一"));
    EXPECT_EQ(s.column("SELECT Memo FROM Wendrix ORDER BY id").first(), QStringLiteral("初^一.1"));
}

} // namespace
