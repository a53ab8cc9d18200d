#include "tests/support/TeacherWizardFixture.h"

#include "setup/core/teachers/TeacherSaves.h"
#include "setup/core/teachers/TeacherTexts.h"
#include "setup/core/teachers/TeacherWizard.h"

#include "school/formats/SharedTexts.h"
#include "school/store/TimetableRows.h"

#include <gtest/gtest.h>

namespace {
// The wizard's small school with a week of two morning periods and five days, and lessons
// placed for its three classes (初^一.1, 初^一.2, 初^二.1).
struct Lessons : ::testing::Test, TeacherWizardFixture {
    CTeacherWizard wizard{db(), host, prompts};
    void SetUp() override
    {
        fill();
        db().Execute(QStringLiteral("UPDATE GridState SET Num=2 WHERE id=1"));
        db().Execute(QStringLiteral("UPDATE GradeSet SET GradeMember=? WHERE GradeName='初^一'"),
                     {QStringLiteral("(0)语文_5=A,数学_4=B(1)语文_5=A,数学_4=B(2)语文_5=,数学_4=B+D")});
        for (const char* memo : {"初^一.1", "", "初^一.2", "", "初^二.1", ""})
            db().Execute(QStringLiteral("INSERT INTO Wendrix (Memo) VALUES (?)"), {QString::fromUtf8(memo)});
        // C may not teach on Tuesday's first period.
        db().Execute(QStringLiteral("UPDATE TeacherPlan SET DisablePos='12' WHERE TeacherName='C'"));
    }
    void put(int row, int day, const QString& text)
    {
        TimetableRows::WriteDay(db(), TimetableRows::Ids(db())[row], day, text);
    }
    QString cell(int row, int day)
    {
        static const char* const columns[] = {"Monday", "Tuesday", "Wednesday", "Thursday", "Friday"};
        return db().Query(QStringLiteral("SELECT %1 FROM Wendrix ORDER BY id LIMIT 1 OFFSET ?").arg(QLatin1String(columns[day - 1])), {row})
            .value(0).value(0).toString();
    }
    void select(const QString& name) { wizard.roster.Select(int(wizard.roster.Names().indexOf(name))); }
    void toAssignments()
    {
        ASSERT_TRUE(wizard.Next());
        ASSERT_TRUE(wizard.Next());
    }
    // Double-clicks name among the subject's members for item of class cls of grade.
    void assign(int grade, int cls, int item, const QString& name)
    {
        wizard.assignments.SelectGrade(grade);
        wizard.assignments.SelectClass(cls);
        wizard.assignments.SelectItem(item);
        wizard.assignments.SetChooser(CAssignmentModel::SubjectAll);
        const int line = int(wizard.assignments.Candidates().indexOf(name));
        ASSERT_GT(line, 0) << name.toStdString();
        wizard.assignments.CandidateDoubleClicked(line, prompts);
    }
};
} // namespace

// Renames reach every placed lesson with the roster, the memo of a daily change keeps the name it
// was written with; a deleted teacher's question counts his lessons, his own lessons go back to
// the plan list and a joint one stays with the other teacher. A save left without its commit
// changes no lesson.
TEST_F(Lessons, RenamesAndDeletionsReachThePlacedLessonsWithTheRoster)
{
    put(0, 1, "语文_A-SY0101");
    put(0, 2, "语文_A(年)^201203数学_A)");
    put(1, 1, "数学_B");
    put(3, 3, "数学_B+D");
    put(4, 1, "语文_C");
    ASSERT_TRUE(wizard.Open({true, 1, false}));
    select("A");
    ASSERT_TRUE(wizard.roster.Confirm("甲", prompts));
    select("B");
    prompts.answers = {true};
    ASSERT_TRUE(wizard.roster.DeleteSelected(prompts));
    EXPECT_EQ(prompts.shown.last().text,
              TeacherTexts::DeleteAskBefore + "B" + TeacherTexts::DeleteAskAfter + TeacherTexts::DeletePlacedJoint.arg(2).arg(1).arg(1));
    {
        TeacherSaves::SaveBatch batch(db());
        batch.Roster(wizard.roster, host);
        EXPECT_EQ(TimetableRows::ReadAll(db())[0].day[0], QStringLiteral("语文_甲-SY0101"));
    }
    EXPECT_EQ(cell(0, 1), QStringLiteral("语文_A-SY0101"));
    EXPECT_EQ(TimetableRows::ReadAll(db())[0].day[0], QStringLiteral("语文_A-SY0101"));

    toAssignments();
    ASSERT_TRUE(wizard.Finish());
    EXPECT_EQ(cell(0, 1), QStringLiteral("语文_甲-SY0101"));
    EXPECT_EQ(cell(0, 2), QStringLiteral("语文_甲(年)^201203数学_A)"));
    EXPECT_EQ(cell(1, 1), QString());
    EXPECT_EQ(cell(3, 3), QStringLiteral("数学_D"));
    EXPECT_EQ(cell(4, 1), QStringLiteral("语文_C"));
    // The roster's own changes need no message of replaced teachers.
    EXPECT_NE(prompts.shown.last().kind, QStringLiteral("message"));
}

// A class's item that names another teacher hands its placed lessons to him where he is free;
// where he teaches another class or may not teach, the lesson goes back to the plan list. A
// teacher leaving a joint item leaves the lessons to the other. One message counts both.
TEST_F(Lessons, AReplacedTeacherTakesTheClassesLessonsWhereHeIsFree)
{
    put(0, 1, "语文_A");          // C free: carried
    put(0, 2, "语文_A");          // C forbidden: emptied
    put(1, 3, "语文_A^201203数学_B)"); // C teaches 初^二.1 then: emptied, memo kept
    put(5, 3, "语文_C");
    put(1, 4, "数学_B");          // another subject of the class stays
    put(2, 5, "数学_B+D");        // 初^一.2: B leaves the joint item
    put(2, 1, "语文_A");          // another class with A stays
    ASSERT_TRUE(wizard.Open({true, 1, false}));
    toAssignments();
    assign(0, 1, 0, "C");
    assign(0, 2, 1, "D");
    ASSERT_TRUE(wizard.Finish());

    EXPECT_EQ(cell(0, 1), QStringLiteral("语文_C"));
    EXPECT_EQ(cell(0, 2), QString());
    EXPECT_EQ(cell(1, 3), QStringLiteral("^201203数学_B)"));
    EXPECT_EQ(cell(5, 3), QStringLiteral("语文_C"));
    EXPECT_EQ(cell(1, 4), QStringLiteral("数学_B"));
    EXPECT_EQ(cell(2, 5), QStringLiteral("数学_D"));
    EXPECT_EQ(cell(2, 1), QStringLiteral("语文_A"));
    ASSERT_FALSE(prompts.shown.isEmpty());
    EXPECT_EQ(prompts.shown.last().text, TeacherTexts::LessonsReplaced.arg(2).arg(2));
    EXPECT_EQ(prompts.shown.last().kind, QStringLiteral("message"));
    EXPECT_TRUE(column("GradeSet", "GradeMember")[0].contains(QStringLiteral("(1)语文_5=C,")));
}

// A class's 语文 taken away (学科删除) or left without a teacher takes its placed lessons off, and
// the message says which happened rather than naming a new teacher.
TEST_F(Lessons, AClassItemWithNoTeacherLeftTakesItsLessonsOff)
{
    struct Case {
        const char* name;
        bool deleteItem;   // else the item's teacher is taken off
        const QString& text;
    };
    const Case cases[] = {{"学科删除", true, TeacherTexts::SubjectLessonsDropped},
                          {"no teacher left", false, TeacherTexts::UntaughtLessonsReturned}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        put(0, 1, "语文_A");
        put(1, 2, "语文_A-SY0101");
        put(0, 3, "数学_B");
        CTeacherWizard wizard{db(), host, prompts};
        ASSERT_TRUE(wizard.Open({true, 1, false}));
        ASSERT_TRUE(wizard.Next());
        ASSERT_TRUE(wizard.Next());
        wizard.assignments.SelectGrade(0);
        wizard.assignments.SelectClass(1);
        wizard.assignments.SelectItem(0);
        if (c.deleteItem) {
            prompts.answers = {true};
            ASSERT_TRUE(wizard.assignments.DeleteItem(prompts));
        } else {
            wizard.assignments.SetChooser(CAssignmentModel::SubjectAll);
            ASSERT_EQ(wizard.assignments.Candidates().value(0), QString());
            wizard.assignments.CandidateDoubleClicked(0, prompts);
        }
        ASSERT_TRUE(wizard.Finish());
        EXPECT_EQ(cell(0, 1), QString());
        EXPECT_EQ(cell(1, 2), QString());
        EXPECT_EQ(cell(0, 3), QStringLiteral("数学_B"));
        EXPECT_EQ(prompts.shown.last().text, c.text.arg(2));
        EXPECT_EQ(prompts.shown.last().kind, QStringLiteral("message"));
        // The next case starts from the grade's first assignment again.
        db().Execute(QStringLiteral("UPDATE GradeSet SET GradeMember=? WHERE GradeName='初^一'"),
                     {QStringLiteral("(0)语文_5=A,数学_4=B(1)语文_5=A,数学_4=B(2)语文_5=,数学_4=B+D")});
    }
}
