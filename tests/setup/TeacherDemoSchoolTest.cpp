/*
 * Runs teacher wizard edits on the shipped demo school. The roster is edited, the wizard moves
 * through its next two pages with Next and ends with Finish, and the stored tables and a scheduler
 * built from the model are then inspected. A second test checks that exporting the roster and
 * importing it back leaves it unchanged.
 */
#include "tests/support/ModelFixture.h"
#include "tests/support/TeacherWizardFixture.h"

#include "setup/core/teachers/TeacherWizard.h"

#include "scheduling/core/Scheduler.h"
#include "view/core/ModelBridge.h"

#include <gtest/gtest.h>

namespace {
// Returns the first column of every row as text, so whole columns can be compared or scanned.
QStringList Column(CDatabase& db, const char* sql)
{
    QStringList values;
    for (const DbRow& row : db.Query(QString::fromUtf8(sql)))
        values << row.value(0).toString();
    return values;
}
} // namespace

// On the shipped school: a rename, a swap and a deletion reach every stored text, each teacher
// keeps his own data, and the scheduler then plans with the new names.
TEST(TeacherDemoSchool, RenameSwapAndDeleteReachEveryStoredText)
{
    ModelFixture f;
    ASSERT_TRUE(LoadDemoSchool(f.db()));
    ScriptedPrompts prompts;
    FakeWizardHost host;
    CTeacherWizard wizard(f.db(), host, prompts);
    ASSERT_TRUE(wizard.Open({true, 1, false}));
    // Selects a teacher by his place in the roster and confirms the new name; a failed confirm
    // fails the test.
    auto rename = [&](const QString& from, const QString& to) {
        wizard.roster.Select(int(wizard.roster.Names().indexOf(from)));
        ASSERT_TRUE(wizard.roster.Confirm(to, prompts));
    };
    rename(QStringLiteral("王丽华"), QStringLiteral("王立华"));
    // These three renames swap 孙伟 and 周敏 through the name 临时, which must leave no trace in the
    // stored texts.
    rename(QStringLiteral("孙伟"), QStringLiteral("临时"));
    rename(QStringLiteral("周敏"), QStringLiteral("孙伟"));
    rename(QStringLiteral("临时"), QStringLiteral("周敏"));
    wizard.roster.Select(int(wizard.roster.Names().indexOf(QStringLiteral("黄志明"))));
    // The queued answer agrees to the deletion question.
    prompts.answers = {true};
    ASSERT_TRUE(wizard.roster.DeleteSelected(prompts));
    ASSERT_TRUE(wizard.Next());
    ASSERT_TRUE(wizard.Next());
    ASSERT_TRUE(wizard.Finish());
    EXPECT_EQ(wizard.ChangeCode(), 1);

    // Gathers every stored text that can name a teacher: grade members, subject members, week
    // plans and head classes.
    const QStringList texts = Column(f.db(), "SELECT GradeMember FROM GradeSet UNION ALL SELECT ObjectMember FROM CourseSet "
                                             "UNION ALL SELECT WeekPlan FROM TeacherPlan UNION ALL SELECT Manager FROM TeacherPlan");
    for (const QString& text : texts) {
        EXPECT_FALSE(text.contains(QStringLiteral("王丽华"))) << text.toStdString();
        EXPECT_FALSE(text.contains(QStringLiteral("黄志明"))) << text.toStdString();
        EXPECT_FALSE(text.contains(QStringLiteral("临时"))) << text.toStdString();
    }
    const QStringList grades = Column(f.db(), "SELECT GradeMember FROM GradeSet ORDER BY id");
    EXPECT_TRUE(grades[0].startsWith(QStringLiteral("(0)语文_6=王立华+陈建国,数学_5=周敏+孙伟,"))) << grades[0].toStdString();
    EXPECT_EQ(Column(f.db(), "SELECT ObjectMember FROM CourseSet WHERE CourseName='^数学组'"),
              QStringList{"周敏,孙伟,吴磊,郑红梅,冯志远"});

    const auto row = f.db().Query(QStringLiteral("SELECT DisablePos, Manager, Email, Memo FROM TeacherPlan WHERE TeacherName=?"),
                                  {QStringLiteral("王立华")});
    ASSERT_EQ(row.size(), 1);
    // The renamed teacher keeps his blocked periods, head class, email and memo.
    EXPECT_EQ(row[0], (DbRow{"71,72", "初^一.1", "wanglihua@example.com", "语文组长"}));
    // 27 rows remain after the one deletion.
    EXPECT_EQ(Column(f.db(), "SELECT count(*) FROM TeacherPlan").first(), QStringLiteral("27"));
    // The new 孙伟 is the former 周敏: his row lists the classes he taught before.
    EXPECT_EQ(Column(f.db(), "SELECT WeekPlan FROM TeacherPlan WHERE TeacherName='孙伟'"),
              QStringList{"(1) 初^一.3>数学_5  (2) 初^一.4>数学_5"});

    ASSERT_TRUE(f.start());
    const sched::SchoolData school = sched::SchoolFromModel(f.model);
    StoredTimetable stored = StoredTimetable::Load(f.db(), f.model.State().totalClassCount, f.model.State().periodsPerDay);
    sched::PlacementRules rules(school, stored, &prompts);
    CRandom random(1);
    sched::Scheduler scheduler(rules, stored, random);
    // The plan of class ordinal 1 uses the new names, and 美术 keeps its empty teacher.
    const QStringList plan = scheduler.ClassPlanOf(1);
    EXPECT_TRUE(plan.contains(QStringLiteral("语文_6=王立华"))) << plan.join(',').toStdString();
    EXPECT_TRUE(plan.contains(QStringLiteral("数学_5=周敏"))) << plan.join(',').toStdString();
    EXPECT_TRUE(plan.contains(QStringLiteral("美术_1="))) << plan.join(',').toStdString();
}

// The roster of the shipped school written out and read back is the same roster.
TEST(TeacherDemoSchool, ExportAndImportKeepTheRoster)
{
    TeacherWizardFixture f;
    ASSERT_TRUE(LoadDemoSchool(f.db()));
    CTeacherWizard wizard(f.db(), f.host, f.prompts);
    ASSERT_TRUE(wizard.Open({true, 1, false}));
    const QStringList before = wizard.roster.Names();
    const QString path = f.temp.file(QStringLiteral("名册.txt"));
    ASSERT_TRUE(wizard.roster.ExportFile(path, f.prompts));
    // Import finds no new names here, while the first-run import of five names returns 5.
    EXPECT_EQ(wizard.roster.ImportFile(path, f.prompts), 0);
    EXPECT_EQ(wizard.roster.Names(), before);
    ASSERT_TRUE(wizard.Next());
    ASSERT_TRUE(wizard.Next());
    ASSERT_TRUE(wizard.Finish());
    // After a round trip that changes nothing, ChangeCode is 0.
    EXPECT_EQ(wizard.ChangeCode(), 0);
}
