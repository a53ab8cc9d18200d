#include "tests/support/TeacherWizardFixture.h"

#include "setup/core/teachers/TeacherSaves.h"
#include "setup/core/teachers/TeacherWizard.h"

#include <gtest/gtest.h>

namespace {
struct Saves : ::testing::Test, TeacherWizardFixture {
    CTeacherWizard wizard{db(), host, prompts};
    void SetUp() override
    {
        fill();
        ASSERT_TRUE(wizard.Open({true, 1, false}));
    }
    int select(const QString& name) { const int i = int(wizard.roster.Names().indexOf(name)); wizard.roster.Select(i); return i; }
    void rename(const QString& from, const QString& to)
    {
        select(from);
        ASSERT_TRUE(wizard.roster.Confirm(to, prompts)) << from.toStdString();
    }
};
} // namespace

// A deleted teacher's row goes; everyone after him moves up with all his columns.
TEST_F(Saves, DeletionKeepsEveryColumnWithItsTeacher)
{
    select(QStringLiteral("B"));
    prompts.answers = {true};
    ASSERT_TRUE(wizard.roster.DeleteSelected(prompts));
    EXPECT_EQ(wizard.roster.SelectedName(), QStringLiteral("A"));
    TeacherSaves::SaveRoster(db(), wizard.roster, host);

    const auto rows = db().Query(QStringLiteral("SELECT TeacherName, WeekPlan, DisablePos, Manager, WantTogether, Email, Phone, Memo FROM TeacherPlan ORDER BY id"));
    ASSERT_EQ(rows.size(), 3);
    EXPECT_EQ(rows[1].value(0).toString(), QStringLiteral("C"));
    EXPECT_EQ(rows[1].value(1).toString(), QStringLiteral("(1) 初^二.1>语文_5"));
    EXPECT_EQ(rows[1].value(2).toString(), QString());
    EXPECT_EQ(rows[2].value(0).toString(), QStringLiteral("D"));
    EXPECT_EQ(rows[2].value(2).toString(), QStringLiteral("35"));
    EXPECT_EQ(rows[2].value(7).toString(), QStringLiteral("memoD"));
    EXPECT_EQ(rows[0].value(4).toInt(), 1);
    // B leaves every stored text: a sole item keeps its key, a member list keeps no empty member.
    EXPECT_EQ(column("GradeSet", "GradeMember")[0], QStringLiteral("(0)语文_5=A,数学_4=(1)语文_5=A,数学_4=(2)语文_5=,数学_4="));
    EXPECT_EQ(column("CourseSet", "ObjectMember"), (QStringList{"A,C", "D", "-", "A"}));
    EXPECT_EQ(host.treeLoads, 1);
    EXPECT_EQ(host.grades.value(QStringLiteral("初^一")), column("GradeSet", "GradeMember")[0]);
    EXPECT_EQ(wizard.ChangeCode(), 1);
}

// A swap through a temporary name stays a swap in every stored text, also in week plan heads.
TEST_F(Saves, SwapOfTwoNamesSwapsEveryText)
{
    rename(QStringLiteral("A"), QStringLiteral("X"));
    rename(QStringLiteral("B"), QStringLiteral("A"));
    rename(QStringLiteral("X"), QStringLiteral("B"));
    EXPECT_EQ(wizard.roster.Log().Entries().size(), 2);
    // The other pages follow at once.
    EXPECT_EQ(wizard.members.Texts()[0], QStringLiteral("B,C"));
    EXPECT_EQ(wizard.assignments.Grades()[0].text, QStringLiteral("(0)语文_5=B,数学_4=A(1)语文_5=B,数学_4=A(2)语文_5=,数学_4=A"));

    TeacherSaves::SaveRoster(db(), wizard.roster, host);
    EXPECT_EQ(column("TeacherPlan", "TeacherName"), (QStringList{"B", "A", "C", "D"}));
    EXPECT_EQ(column("TeacherPlan", "Manager"), (QStringList{"初^一.1", "初^一.2", "", ""}));
    EXPECT_EQ(column("CourseSet", "ObjectMember"), (QStringList{"B,C", "A,D", "-", "B,A"}));
    EXPECT_EQ(column("GradeSet", "GradeMember")[0], QStringLiteral("(0)语文_5=B,数学_4=A(1)语文_5=B,数学_4=A(2)语文_5=,数学_4=A"));
    // Renames rebuild the week plans: the row of the former A now belongs to B and lists his classes.
    EXPECT_EQ(column("TeacherPlan", "WeekPlan"),
              (QStringList{"(1) 初^一.1>语文_5", "(1) 初^一.1>数学_4  (2) 初^一.2>数学_4", "(1) 初^二.1>语文_5", ""}));
}

// Members saved with auto-save before the roster already carry the renames; the roster save
// must not apply them a second time.
TEST_F(Saves, MembersSavedBeforeTheRosterAreNotRenamedTwice)
{
    rename(QStringLiteral("A"), QStringLiteral("X"));
    rename(QStringLiteral("B"), QStringLiteral("A"));
    rename(QStringLiteral("X"), QStringLiteral("B"));
    wizard.members.changed = true;
    TeacherSaves::SaveMembers(db(), wizard.members, wizard.roster);
    wizard.assignments.changed = true;
    TeacherSaves::SaveAssignments(db(), wizard.assignments, wizard.roster, host);
    TeacherSaves::SaveRoster(db(), wizard.roster, host);
    EXPECT_EQ(column("CourseSet", "ObjectMember"), (QStringList{"B,C", "A,D", "-", "B,A"}));
    EXPECT_EQ(column("GradeSet", "GradeMember")[0], QStringLiteral("(0)语文_5=B,数学_4=A(1)语文_5=B,数学_4=A(2)语文_5=,数学_4=A"));
    EXPECT_EQ(wizard.ChangeCode(), 111);
}

TEST_F(Saves, MembersSkipUnnamedRowsAndStoreEmptyAsDash)
{
    db().Execute(QStringLiteral("UPDATE CourseSet SET CourseName='', ObjectMember='keep' WHERE id=2"));
    ASSERT_TRUE(wizard.Open({true, 1, false}));
    ASSERT_EQ(wizard.members.Entries(), (QStringList{"语文", "英语", "^小组"}));
    wizard.members.SelectEntry(2);
    wizard.members.MoveAllOut();
    TeacherSaves::SaveMembers(db(), wizard.members, wizard.roster);
    EXPECT_EQ(column("CourseSet", "ObjectMember"), (QStringList{"A,C", "keep", "-", "-"}));
}

// Grade texts go to the rows of their grade key; rows of other names stay as they are.
TEST_F(Saves, AssignmentsAreWrittenByGradeKey)
{
    db().Execute(QStringLiteral("INSERT INTO GradeSet (id, ClassNum, GradeName, GradeMember) VALUES (0, 0, '', 'blank')"));
    db().Execute(QStringLiteral("INSERT INTO GradeSet (ClassNum, GradeName, GradeMember) VALUES (1, '', 'after')"));
    ASSERT_TRUE(wizard.Open({true, 1, false}));
    wizard.assignments.SelectGrade(1);
    wizard.assignments.SelectClass(1);
    wizard.assignments.SelectCandidate(0);
    wizard.assignments.CandidateDoubleClicked(0, prompts);
    TeacherSaves::SaveAssignments(db(), wizard.assignments, wizard.roster, host);
    EXPECT_EQ(column("GradeSet", "GradeMember"),
              (QStringList{"blank", "(0)语文_5=A,数学_4=B(1)语文_5=A,数学_4=B(2)语文_5=,数学_4=B", "(0)语文_5=C(1)语文_5=", "after"}));
    EXPECT_EQ(host.grades.value(QStringLiteral("初^二")), QStringLiteral("(0)语文_5=C(1)语文_5="));
    // C teaches nothing now: his listed plan becomes "-"; D's empty plan stays empty.
    EXPECT_EQ(column("TeacherPlan", "WeekPlan"),
              (QStringList{"(1) 初^一.1>语文_5", "(1) 初^一.1>数学_4  (2) 初^一.2>数学_4", "-", ""}));
}

TEST(TeacherSavesWeekPlans, JointItemsAndRepeatedTeachers)
{
    TeacherWizardFixture f;
    f.addTeacher({"A", "", "", "", false, "", "", ""});
    f.addTeacher({"B", "-", "", "", false, "", "", ""});
    f.addTeacher({"C", "old", "", "", false, "", "", ""});
    TeacherSaves::RebuildWeekPlans(f.db(), {{"初^一", "(0)S_4=A+B(1)S_4=A+B,T_1=B(2)S_4=B", 2}, {"零", "(0)S_4=C(1)S_4=C", 0}});
    EXPECT_EQ(f.column("TeacherPlan", "WeekPlan"),
              (QStringList{"(1) 初^一.1>S_4", "(1) 初^一.1>S_4=A  (2) 初^一.1>T_1  (3) 初^一.2>S_4", "-"}));
}

// A failed write leaves the store and the page's flags as they were.
TEST_F(Saves, FailedSaveChangesNothing)
{
    rename(QStringLiteral("A"), QStringLiteral("X"));
    int writes = 0;
    db().setWriteHook([&](const QString&) { if (++writes == 3) throw DbError(QStringLiteral("disk full")); });
    EXPECT_THROW(TeacherSaves::SaveRoster(db(), wizard.roster, host), DbError);
    db().setWriteHook({});
    EXPECT_EQ(column("TeacherPlan", "TeacherName"), (QStringList{"A", "B", "C", "D"}));
    EXPECT_EQ(column("CourseSet", "ObjectMember")[0], QStringLiteral("A,C"));
    EXPECT_TRUE(wizard.roster.changed);
    EXPECT_FALSE(wizard.roster.saved);
    TeacherSaves::SaveRoster(db(), wizard.roster, host);
    EXPECT_EQ(column("CourseSet", "ObjectMember")[0], QStringLiteral("X,C"));
}
