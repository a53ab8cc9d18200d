/*
 * Runs a whole first use of the teacher wizard on a school that has grades and subjects but no
 * teachers. Names are imported from a file, members are moved into each subject, and each grade's
 * items get a recommended teacher before AutoAssign fills the rest. After Finish, the stored week
 * plans are checked, and the model feeds a scheduler whose result must pass the compliance check
 * for all four classes.
 */
#include "tests/support/ModelFixture.h"
#include "tests/support/TeacherWizardFixture.h"

#include "setup/core/teachers/TeacherWizard.h"

#include "scheduling/core/ComplianceReport.h"
#include "scheduling/core/Scheduler.h"
#include "view/core/ModelBridge.h"

#include <QFile>
#include <gtest/gtest.h>

// A school with its framework and no teachers: the roster is read from a file, the subjects get
// their members, the grades their teachers by auto-assign; the scheduler then fills every class
// and the compliance check finds nothing.
TEST(TeacherFirstRun, ImportedRosterAutoAssignedIsScheduledCompletely)
{
    ModelFixture f;
    f.setPeriods(4, 3, 0, 0);
    f.addGrades({{QStringLiteral("初^一"), 2, QStringLiteral("-"), QStringLiteral("语文_5-0,数学_5-0,英语_4-0")},
                 {QStringLiteral("初^二"), 2, QStringLiteral("-"), QStringLiteral("语文_5-0,数学_4-0")}});
    f.addSubjects({QStringLiteral("语文"), QStringLiteral("数学"), QStringLiteral("英语")});
    // The blank rows cover 4 classes times 7 periods per day, the sizes StoredTimetable::Load is
    // given below.
    f.addBlankRows(4 * 7);
    QFile file(f.temp.file(QStringLiteral("roster.txt")));
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    // CRLF line ends, commas, a tab and a full-width comma all separate names, giving the five
    // names Import reports.
    file.write("甲\r\n乙,丙\t丁，戊\r\n");
    file.close();

    ScriptedPrompts prompts;
    FakeWizardHost host;
    CTeacherWizard wizard(f.db(), host, prompts);
    ASSERT_TRUE(wizard.Open({true, 2, false}));
    prompts.files = {file.fileName()};
    ASSERT_EQ(wizard.roster.Import(prompts), 5);
    ASSERT_TRUE(wizard.Next());
    // Member lists in entry order: 语文, 数学, 英语.
    const QList<QStringList> members = {{"甲", "乙"}, {"丙", "丁"}, {"戊"}};
    for (int e = 0; e < members.size(); ++e) {
        wizard.members.SelectEntry(e);
        // Listing the whole roster ensures that indexOf finds each name.
        wizard.members.ShowAllTeachers(wizard.roster.Names());
        for (const QString& name : members[e])
            wizard.members.MoveCandidateIn(int(wizard.members.Candidates().indexOf(name)));
    }
    ASSERT_TRUE(wizard.Next());
    CAssignmentModel& page = wizard.assignments;
    for (int g = 0; g < 2; ++g) {
        page.SelectGrade(g);
        for (int item = 0; item < page.Items().size(); ++item) {
            page.SelectItem(item);
            // The first recommended teacher: one not yet in another grade.
            ASSERT_GE(page.Candidates().size(), 2) << g << item;
            page.CandidateDoubleClicked(1, prompts);
        }
        // The queued answer agrees to the AutoAssign question.
        prompts.answers = {true};
        ASSERT_TRUE(page.AutoAssign(prompts));
    }
    ASSERT_TRUE(wizard.Finish());
    EXPECT_EQ(wizard.ChangeCode(), 111);

    const auto plans = f.db().Query(QStringLiteral("SELECT TeacherName, WeekPlan FROM TeacherPlan ORDER BY id"));
    ASSERT_EQ(plans.size(), 5);
    EXPECT_EQ(plans[0], (DbRow{"甲", "(1) 初^一.1>语文_5  (2) 初^一.2>语文_5"}));
    // The first recommended teacher took 语文 in both classes of his grade.
    EXPECT_EQ(plans[1], (DbRow{"乙", "(1) 初^二.1>语文_5  (2) 初^二.2>语文_5"}));

    ASSERT_TRUE(f.start());
    const sched::SchoolData school = sched::SchoolFromModel(f.model);
    StoredTimetable stored = StoredTimetable::Load(f.db(), 4, 7);
    ScriptedPrompts runPrompts;
    // Any question the scheduler asks is answered yes.
    runPrompts.defaultAnswer = true;
    sched::PlacementRules rules(school, stored, &runPrompts);
    rules.maxAuto = 30;
    CRandom random(5);
    sched::Scheduler scheduler(rules, stored, random);
    ASSERT_TRUE(scheduler.AutoScheduleAllGrades());
    // An empty findings text means the class's timetable passed.
    for (int ordinal = 1; ordinal <= 4; ++ordinal)
        EXPECT_EQ(sched::BuildClassFindings(school, stored, ordinal), QString()) << ordinal;
}
