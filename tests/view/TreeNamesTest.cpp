#include "view/core/trees/ClassTree.h"
#include "view/core/trees/TreeNameRules.h"
#include "view/core/trees/TreeNameStore.h"
#include "view/core/trees/TreeSources.h"

#include "platform/core/TextFile.h"
#include "tests/support/TempDatabase.h"

#include <gtest/gtest.h>

#include <QFile>

using namespace TreeNameRules;
using namespace TreeNameStore;

namespace {

TEST(TreeNameRules, CleanAndCheck)
{
    struct Case { QString typed; bool grade; QString cleaned; NameCheck check; };
    const QList<Case> cases = {
        {"", false, "", NameEmpty},
        {"abcde", false, "abcde", NameTooLong},
        {"一二", false, "一二", NameValid},
        {"一二三", false, "一二三", NameTooLong},
        {"A一班", false, "A一班", NameTooLong},
        {"a.b", false, "a.b", NameReserved},
        {"a+b", false, "a+b", NameReserved},
        {"a b", false, "ab", NameValid},
        {"一　二 \t", false, "一二", NameValid},
        {"初^七", true, "七", NameValid},
        {"初^七", false, "初^七", NameTooLong},
        {"*", false, "*", NameValid},
    };
    for (const Case& c : cases) {
        const QString cleaned = CleanTreeName(c.typed, c.grade);
        EXPECT_EQ(cleaned, c.cleaned) << c.typed.toStdString();
        EXPECT_EQ(CheckTreeName(cleaned), c.check) << c.typed.toStdString();
    }
    EXPECT_EQ(NameCheckMessage(NameTooLong, false), QStringLiteral("班名长度不应超出4个英文数字或2个汉字"));
    EXPECT_EQ(NameCheckMessage(NameEmpty, true), QStringLiteral("年级名不应为空"));
    EXPECT_EQ(NameCheckMessage(NameReserved, true),
              QStringLiteral("- ; ( ) ^ . , _ > = ●◆■▲\n不充许出现在年级名中"));
    EXPECT_TRUE(NameCheckMessage(NameValid, true).isEmpty());
    EXPECT_EQ(RenamedGradeKey("初^一", "七"), QStringLiteral("初^七"));
    EXPECT_EQ(RenamedGradeKey("一", "七"), QStringLiteral("七"));
}

TEST(TreeNameStore, KeyRewrites)
{
    EXPECT_EQ(RewriteWeekPlanKey("(1) 初^一.3>语文_5  (2) 初^一.4>数学_4", "初^一", "初^七"),
              QStringLiteral("(1) 初^七.3>语文_5  (2) 初^七.4>数学_4"));
    EXPECT_EQ(RewriteWeekPlanKey("(1) 高^一.3>语文_5", "初^一", "初^七"), QStringLiteral("(1) 高^一.3>语文_5"));
    EXPECT_EQ(RewriteWeekPlanKey("(1) 初^一.3>语文_5", "一", "七"), QStringLiteral("(1) 初^一.3>语文_5"));

    EXPECT_EQ(RewriteRangeKeys("全校=1_1]初^一=2_3,4_5]初^一.2=3_4]初^一二=1_1]", "初^一", "初^七"),
              QStringLiteral("全校=1_1]初^七=2_3,4_5]初^七.2=3_4]初^一二=1_1]"));
    EXPECT_EQ(RewriteRangeKeys("-", "初^一", "初^七"), QStringLiteral("-"));
    EXPECT_EQ(RewriteRangeKeys("初^一=1_1]", "一", "七"), QStringLiteral("初^一=1_1]"));

    EXPECT_EQ(RewriteClassKey("初^一.3", "初^一", "初^七"), QStringLiteral("初^七.3"));
    EXPECT_EQ(RewriteClassKey("初^一.3 班 ", "初^一", "初^七"), QStringLiteral("初^七.3 班 "));
    EXPECT_EQ(RewriteClassKey("初^一二.3", "初^一", "初^七"), QStringLiteral("初^一二.3"));
    EXPECT_EQ(RewriteClassKey("", "初^一", "初^七"), QString());
}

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
    QStringList column(const QString& sql) const
    {
        QStringList out;
        for (const DbRow& r : const_cast<CDatabase&>(t.db).Query(sql))
            out.append(r[0].toString());
        return out;
    }
};

TEST(TreeNameStore, GradeRenameReachesEveryStoredKey)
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

TEST(TreeNameStore, DuplicateOrUnchangedKeyWritesNothing)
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

TEST(TreeNameStore, FailedRenameRollsBack)
{
    School s;
    s.t.db.setWriteHook([](const QString& sql) {
        if (sql.contains(QStringLiteral("CourseSet")))
            throw DbError(QStringLiteral("disk full"));
    });
    EXPECT_THROW(RenameGrade(s.t.db, 1, "初^一", "初^七"), DbError);
    s.t.db.setWriteHook({});
    EXPECT_EQ(s.column("SELECT GradeName FROM GradeSet ORDER BY id").first(), QStringLiteral("初^一"));
    EXPECT_EQ(s.column("SELECT Memo FROM Wendrix ORDER BY id").first(), QStringLiteral("初^一.1"));
}

TEST(TreeNameStore, ClassNamesStayWithTheirGrade)
{
    School s;
    ClassTreeContents c = BuildClassTree({"初^一", "初^三", "-1"}, {2, 1},
                                         TreeSources::ReadGradeRows(s.t.db), std::nullopt);
    c.grades[0].classNames = {"甲", " 2 "};
    c.grades[1].classNames = {"东"};
    SaveClassNames(s.t.db, c);
    // The grade without classes keeps its own text; the unnamed row is not touched.
    EXPECT_EQ(s.column("SELECT Ex1 FROM GradeSet ORDER BY id"), (QStringList{"甲, 2 ,", "keep,", "东,", "x,"}));
    const ClassTreeContents again = BuildClassTree({"初^一", "初^三", "-1"}, {2, 1},
                                                   TreeSources::ReadGradeRows(s.t.db), std::nullopt);
    EXPECT_EQ(again.grades, c.grades);
}

TEST(TreeNameStore, CustomClassFileRemoval)
{
    QTemporaryDir dir;
    EXPECT_TRUE(RemoveCustomClassFile(dir.path()));   // nothing to remove
    ASSERT_TRUE(TextFile::Write(dir.filePath("EXCLASS.txt"), "甲,\n"));
    ASSERT_TRUE(TreeSources::ReadCustomClassFile(dir.path()).has_value());
    EXPECT_EQ(*TreeSources::ReadCustomClassFile(dir.path()), QStringList{"甲,"});
    EXPECT_TRUE(RemoveCustomClassFile(dir.path()));
    EXPECT_FALSE(QFile::exists(dir.filePath("EXCLASS.txt")));
    EXPECT_FALSE(TreeSources::ReadCustomClassFile(dir.path()).has_value());
}

} // namespace
