/*
 * Checks the static FrameworkStore save functions against the seeded school that FrameworkSchool
 * builds. Each test makes its own FrameworkSchool, calls one save on its database and reads the
 * result back through the school's Subjects() or Grades() helpers. Together the tests show that
 * stored texts follow names rather than row positions, that a shorter list blanks the rows left
 * over, and that a save which throws part way leaves the grades as they were.
 */
#include "tests/support/FrameworkFakes.h"

#include "setup/core/framework/FrameworkStore.h"

#include <gtest/gtest.h>

namespace {

TEST(FrameworkStore, SubjectsThatStayKeepTheirRowsAndRuleData)
{
    FrameworkSchool school;
    // An extra blank subject row is stored first; after the save the subject list holds only the
    // five saved names.
    school.AddSubject(QString(), QString(), 0, QString());
    FrameworkStore::SaveSubjects(school.temp.db, {"语文", "数学", "英语", "^教研", "物理"});
    EXPECT_EQ(school.Subjects(), (QStringList{"语文", "数学", "英语", "^教研", "物理"}));
    // 语文 existed before the save, so reading its rule columns afterwards shows that a kept name
    // keeps what was stored for it.
    const QList<DbRow> chinese = school.temp.db.Query(
        QStringLiteral("SELECT ObjectMember, ObjectHeight, NoSetPosition FROM CourseSet WHERE CourseName = '语文'"));
    // Exactly one row: keeping a name must not add a duplicate row for it.
    ASSERT_EQ(chinese.size(), 1);
    EXPECT_EQ(chinese[0][0].toString(), QStringLiteral("王"));
    EXPECT_EQ(chinese[0][1].toInt(), 2);
    EXPECT_EQ(chinese[0][2].toString(), QStringLiteral("全校=1_1]"));
}

TEST(FrameworkStore, ShorterGradeListsBlankTheSurplusRows)
{
    FrameworkSchool school;
    // One grade is saved over three stored rows. The row count stays three, the first row takes
    // the new name with "_" texts, and the surplus rows are emptied to a class count of 1.
    FrameworkStore::SaveGrades(school.temp.db, {{"小^一", 6}});
    const QList<FrameworkGrade> rows = school.Grades();
    ASSERT_EQ(rows.size(), 3);
    EXPECT_EQ(rows[0].name, QStringLiteral("小^一"));
    EXPECT_EQ(rows[0].member, QStringLiteral("_"));
    EXPECT_EQ(rows[0].object, QStringLiteral("_"));
    EXPECT_EQ(rows[0].ex1, QString());
    for (int i = 1; i < 3; ++i) {
        EXPECT_EQ(rows[i].name, QString());
        EXPECT_EQ(rows[i].classes, 1);
        EXPECT_EQ(rows[i].ex1, QString());
    }
}

TEST(FrameworkStore, GradeTextsFollowTheirKey)
{
    FrameworkSchool school;
    const QList<FrameworkGrade> before = school.Grades();
    // The first grade graduates, the second gets a class more, a new grade comes last.
    FrameworkStore::SaveGrades(school.temp.db, {{"初^二", 5}, {"初^三", 4}, {"初^四", 2}, {"初^五", 3}});
    const QList<FrameworkGrade> rows = school.Grades();
    ASSERT_EQ(rows.size(), 4);
    EXPECT_EQ(rows[0].name, QStringLiteral("初^二"));
    EXPECT_EQ(rows[0].classes, 5);
    // 初^二 moves from index 1 to index 0 and takes all three of its texts with it.
    EXPECT_EQ(rows[0].member, before[1].member);
    EXPECT_EQ(rows[0].object, before[1].object);
    EXPECT_EQ(rows[0].ex1, before[1].ex1);
    EXPECT_EQ(rows[1].member, before[2].member);
    EXPECT_EQ(rows[1].object, before[2].object);
    EXPECT_EQ(rows[1].ex1, QStringLiteral("A,B,"));
    for (int i = 2; i < 4; ++i) {
        EXPECT_EQ(rows[i].member, QStringLiteral("_"));
        EXPECT_EQ(rows[i].object, QStringLiteral("_"));
        EXPECT_EQ(rows[i].ex1, QString());
    }
    // A count change alone keeps every text of the row.
    FrameworkStore::SaveGrades(school.temp.db, {{"初^二", 7}, {"初^三", 4}, {"初^四", 2}, {"初^五", 3}});
    EXPECT_EQ(school.Grades()[0].classes, 7);
    EXPECT_EQ(school.Grades()[0].object, before[1].object);
}

TEST(FrameworkStore, GradeTextsAreWrittenByKey)
{
    FrameworkSchool school;
    // An empty text is stored as "-". 初^二 is missing from the map and keeps its text. 初^九 names no
    // grade and must leave the three rows as they were.
    FrameworkStore::SaveGradeTexts(school.temp.db, {{"初^三", "物理_3-0"}, {"初^一", ""}, {"初^九", "x_1-0"}});
    const QList<FrameworkGrade> rows = school.Grades();
    EXPECT_EQ(rows[0].object, QStringLiteral("-"));
    EXPECT_EQ(rows[1].object, QStringLiteral("数学_4-0"));
    EXPECT_EQ(rows[2].object, QStringLiteral("物理_3-0"));
}

TEST(FrameworkStore, AFailureInTheMiddleWritesNothing)
{
    FrameworkSchool school;
    const QList<FrameworkGrade> before = school.Grades();
    int writes = 0;
    school.temp.db.setWriteHook([&](const QString&) {
        // The third write throws, so the failure comes part way through the three-grade save;
        // matching names afterwards mean every earlier write was undone.
        if (++writes == 3)
            throw DbError(QStringLiteral("磁盘已满"));
    });
    EXPECT_THROW(FrameworkStore::SaveGrades(school.temp.db, {{"小^一", 6}, {"小^二", 6}, {"小^三", 6}}), DbError);
    school.temp.db.setWriteHook({});
    const QList<FrameworkGrade> after = school.Grades();
    ASSERT_EQ(after.size(), before.size());
    for (int i = 0; i < after.size(); ++i)
        EXPECT_EQ(after[i].name, before[i].name);
}

} // namespace
