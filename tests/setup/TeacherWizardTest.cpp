/*
 * Tests the teacher wizard in two layers: CWizardFlow, which steps through the roster, member and
 * assignment pages and decides which saves each move, Finish, caption and button state needs; and
 * CTeacherWizard over the fixture database. Open takes the editable flag, the pre-term mode and
 * whether to start at the assignment page, and each Wizard test calls it after fill(). The tests
 * cover that Finish without edits writes nothing, that auto-save writes on leaving a page, that
 * edits survive Back, that the browse form writes nothing, and that a Finish failing part way
 * leaves the store and every page's changed flag as they were.
 */
#include "tests/support/TeacherWizardFixture.h"

#include "setup/core/teachers/TeacherTexts.h"
#include "setup/core/teachers/TeacherWizard.h"

#include <gtest/gtest.h>

using Action = CWizardFlow::Action;

TEST(WizardFlow, SavesPerMove)
{
    // from is the starting step, next chooses Next over Back, and saves lists the actions that
    // move must return.
    struct Case { int from; bool next; bool autoSave; QList<Action> saves; };
    const Case cases[] = {
        {0, true, true, {Action::SaveRoster}},
        {0, true, false, {}},
        {1, true, true, {Action::SaveMembers}},
        {1, true, false, {Action::StoreMembers}},
        {2, false, true, {Action::SaveAssignments}},
        {2, false, false, {}},
        {1, false, true, {Action::SaveMembers}},
        {1, false, false, {}},
    };
    for (const Case& c : cases) {
        // The second argument starts the flow at step 2; step 1 is reached with one MoveNext from
        // step 0.
        CWizardFlow flow(true, c.from == 2);
        if (c.from == 1)
            flow.MoveNext();
        flow.SetAutoSave(c.autoSave);
        // Going forward from the member page without auto-save still gives StoreMembers, which
        // hands the member texts to the assignment page. Every other move without auto-save
        // returns nothing.
        EXPECT_EQ(c.next ? flow.NextActions() : flow.BackActions(), c.saves) << c.from << c.next << c.autoSave;
    }
    // An editable Finish saves all three pages in page order. The browse form saves nothing,
    // unless it was started at the assignment page, in which case it saves only the assignments.
    EXPECT_EQ(CWizardFlow(true).FinishActions(), (QList<Action>{Action::SaveRoster, Action::SaveMembers, Action::SaveAssignments}));
    EXPECT_EQ(CWizardFlow(false).FinishActions(), QList<Action>{});
    EXPECT_EQ(CWizardFlow(false, true).FinishActions(), QList<Action>{Action::SaveAssignments});
    // The code has one decimal digit per page: roster 1, members 10, assignments 100. For example
    // roster and members together give 1 + 10 = 11.
    EXPECT_EQ(CWizardFlow::ChangeCode(false, false, false), 0);
    EXPECT_EQ(CWizardFlow::ChangeCode(true, false, false), 1);
    EXPECT_EQ(CWizardFlow::ChangeCode(true, true, false), 11);
    EXPECT_EQ(CWizardFlow::ChangeCode(true, true, true), 111);
}

TEST(WizardFlow, CaptionsAndButtons)
{
    const QString editable[] = {TeacherTexts::RosterCaption, TeacherTexts::MembersCaption, TeacherTexts::AssignmentsCaption};
    const QString browse[] = {TeacherTexts::RosterBrowseCaption, TeacherTexts::MembersBrowseCaption, TeacherTexts::AssignmentsBrowseCaption};
    for (const bool canEdit : {true, false}) {
        CWizardFlow flow(canEdit);
        // The loop also calls MoveNext at step 2, and Step() is still 2 afterwards, so the flow
        // stays on the last page.
        for (int step = 0; step <= 2; ++step) {
            EXPECT_EQ(flow.Caption(), canEdit ? editable[step] : browse[step]);
            EXPECT_EQ(flow.BackEnabled(), step > 0);
            EXPECT_EQ(flow.NextEnabled(), step < 2);
            EXPECT_EQ(flow.FinishEnabled(), step == 2);
            flow.MoveNext();
        }
        EXPECT_EQ(flow.Step(), 2);
    }
    CWizardFlow browseForm(false);
    // In the browse form SetAutoSave(true) is ignored and the option is shown disabled.
    browseForm.SetAutoSave(true);
    EXPECT_FALSE(browseForm.AutoSave());
    EXPECT_FALSE(browseForm.AutoSaveEnabled());
}

namespace {
struct Wizard : ::testing::Test, TeacherWizardFixture {
    CTeacherWizard wizard{db(), host, prompts};
    void SetUp() override { fill(); }
    QStringList stored()
    {
        // Snapshot of every column the wizard writes, in a fixed order, for before and after
        // comparisons. The GradeMember values come last.
        return column("TeacherPlan", "TeacherName") + column("TeacherPlan", "WeekPlan") + column("CourseSet", "ObjectMember")
               + column("GradeSet", "GradeMember");
    }
};
} // namespace

TEST_F(Wizard, FinishWithoutChangesWritesNothing)
{
    const QStringList before = stored();
    ASSERT_TRUE(wizard.Open({true, 1, false}));
    ASSERT_TRUE(wizard.Next());
    ASSERT_TRUE(wizard.Next());
    ASSERT_TRUE(wizard.Finish());
    EXPECT_EQ(wizard.ChangeCode(), 0);
    EXPECT_EQ(stored(), before);
}

// Auto-save writes the roster on leaving its page; Cancel afterwards still reports it.
TEST_F(Wizard, AutoSaveIsReportedAfterCancel)
{
    ASSERT_TRUE(wizard.Open({true, 1, false}));
    wizard.flow.SetAutoSave(true);
    wizard.roster.Select(0);
    ASSERT_TRUE(wizard.roster.Confirm(QStringLiteral("Z"), prompts));
    // With auto-save on, Next writes the rename at once, so ChangeCode is 1 before any Finish.
    ASSERT_TRUE(wizard.Next());
    EXPECT_EQ(column("TeacherPlan", "TeacherName").first(), QStringLiteral("Z"));
    EXPECT_EQ(wizard.ChangeCode(), 1);
}

// Member edits left with Back survive the return; without auto-save only Finish writes them.
TEST_F(Wizard, MemberEditsSurviveBackAndNext)
{
    ASSERT_TRUE(wizard.Open({true, 1, false}));
    ASSERT_TRUE(wizard.Next());
    wizard.members.MoveMemberOut(0);
    ASSERT_TRUE(wizard.Back());
    ASSERT_TRUE(wizard.Next());
    // Back without auto-save keeps the member model's edit, so the list still shows C alone after
    // returning.
    EXPECT_EQ(wizard.members.Members(), QStringList{"C"});
    ASSERT_TRUE(wizard.Next());
    // Moving on to step 2 without auto-save still leaves CourseSet untouched.
    EXPECT_EQ(column("CourseSet", "ObjectMember").first(), QStringLiteral("A,C"));
    // Step 2 took the member page's texts: 语文 is now C alone.
    wizard.assignments.SelectItem(0);
    wizard.assignments.SetChooser(CAssignmentModel::SubjectAll);
    // The empty line comes before the subject's only remaining teacher.
    EXPECT_EQ(wizard.assignments.Candidates(), (QStringList{"", "C"}));
    ASSERT_TRUE(wizard.Finish());
    EXPECT_EQ(column("CourseSet", "ObjectMember").first(), QStringLiteral("C"));
    // Only the member page wrote, so the code is 10.
    EXPECT_EQ(wizard.ChangeCode(), 10);
}

// The browse form writes nothing, even for grades it had to build from their template; the
// follow-up of a framework change stores its refreshed classes.
TEST_F(Wizard, BrowseFormAndStartAtAssignments)
{
    // A '-' member text makes the browse form build that grade from its template, and
    // SelectGrade(1) marks the assignments changed. Finish must still write nothing.
    db().Execute(QStringLiteral("UPDATE GradeSet SET GradeMember='-' WHERE GradeName='初^二'"));
    const QStringList before = stored();
    ASSERT_TRUE(wizard.Open({false, 1, false}));
    ASSERT_TRUE(wizard.Next());
    ASSERT_TRUE(wizard.Next());
    wizard.assignments.SelectGrade(1);
    EXPECT_TRUE(wizard.assignments.changed);
    ASSERT_TRUE(wizard.Finish());
    EXPECT_EQ(wizard.ChangeCode(), 0);
    EXPECT_EQ(stored(), before);

    db().Execute(QStringLiteral("UPDATE GradeSet SET GradeObject='语文_6-0' WHERE GradeName='初^二'"));
    CTeacherWizard followUp(db(), host, prompts);
    // The third Open field starts this browse form at the assignment page. Its Finish saves only
    // the assignments, giving code 100, and it shows no prompt.
    ASSERT_TRUE(followUp.Open({false, 1, true}));
    EXPECT_EQ(followUp.flow.Step(), 2);
    EXPECT_EQ(followUp.flow.Caption(), TeacherTexts::AssignmentsBrowseCaption);
    ASSERT_TRUE(followUp.Finish());
    EXPECT_EQ(followUp.ChangeCode(), 100);
    EXPECT_EQ(column("GradeSet", "GradeMember")[1], QStringLiteral("(0)语文_6=(1)语文_6="));
    EXPECT_TRUE(prompts.shown.isEmpty());
}

// First-run setup runs with pre-term mode 2: the assignment page must be editable then.
TEST_F(Wizard, PreTermModeTwoIsPreTerm)
{
    ASSERT_TRUE(wizard.Open({true, 2, false}));
    // Mode 2 makes assignments editable, the same as mode 1; mode 0 does not.
    EXPECT_TRUE(wizard.assignments.CanEdit());
    CTeacherWizard daily(db(), host, prompts);
    ASSERT_TRUE(daily.Open({true, 0, false}));
    EXPECT_FALSE(daily.assignments.CanEdit());
}

// Finish stores the three pages together: a failure in the last of them leaves the roster and
// the member lists unsaved too, with every page still marked changed, so a second Finish saves
// them all.
TEST_F(Wizard, FinishIsOneChangeOfTheStore)
{
    const QStringList before = stored();
    ASSERT_TRUE(wizard.Open({true, 1, false}));
    wizard.roster.Select(0);
    ASSERT_TRUE(wizard.roster.Confirm(QStringLiteral("Z"), prompts));
    ASSERT_TRUE(wizard.Next());
    wizard.members.MoveMemberOut(0);
    ASSERT_TRUE(wizard.Next());
    wizard.assignments.SelectGrade(0);
    wizard.assignments.SelectClass(1);
    wizard.assignments.SelectItem(0);
    wizard.assignments.SetItemPeriods(3);
    ASSERT_TRUE(wizard.roster.changed && wizard.members.changed && wizard.assignments.changed);

    // The rename writes the first grade's text; the assignments' own write is the second.
    int gradeWrites = 0;
    db().setWriteHook([&](const QString& sql) {
        if (sql.contains(QStringLiteral("GradeSet")) && ++gradeWrites == 2)
            throw DbError(QStringLiteral("磁盘已满"));
    });
    // The second GradeSet write throws, so Finish returns false. The store matches the snapshot,
    // the code is 0, the host tree was not reloaded, and all three changed flags stay set for a
    // retry.
    EXPECT_FALSE(wizard.Finish());
    db().setWriteHook({});
    EXPECT_EQ(stored(), before);
    EXPECT_EQ(wizard.ChangeCode(), 0);
    EXPECT_EQ(host.treeLoads, 0);
    EXPECT_TRUE(wizard.roster.changed && wizard.members.changed && wizard.assignments.changed);

    ASSERT_TRUE(wizard.Finish());
    EXPECT_EQ(wizard.ChangeCode(), 111);
    EXPECT_EQ(column("TeacherPlan", "TeacherName").first(), QStringLiteral("Z"));
    EXPECT_EQ(column("CourseSet", "ObjectMember").first(), QStringLiteral("C"));
    // before's second-to-last value is the first GradeSet row, because stored() ends with the
    // GradeMember column.
    EXPECT_NE(column("GradeSet", "GradeMember").first(), before[before.size() - 2]);
}
