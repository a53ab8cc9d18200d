/*
 * Tests the teacher-assignment page model and the GradeParts helpers that build one class's part
 * text. A grade's text holds one part per class behind markers (0), (1) and so on, where (0) is
 * the whole grade. Each part is a comma list of subject_periods=teachers items, with '+' joining
 * joint teachers. The Assignments fixture adds two grades, loads CAssignmentModel, hands it
 * teachers, subjects and pools through TakeSources, and opens it. Tests then select a class and
 * item, pick candidates, delete, refresh or auto-assign, and read Parts, Items and Candidates;
 * JoinGrade writes the parts back to the grade text.
 */
#include "tests/support/TeacherWizardFixture.h"

#include "setup/core/teachers/AssignmentModel.h"
#include "setup/core/teachers/GradeParts.h"
#include "setup/core/teachers/TeacherTexts.h"

#include "school/formats/SharedTexts.h"

#include <gtest/gtest.h>

namespace {
struct Assignments : ::testing::Test, TeacherWizardFixture {
    CAssignmentModel page;
    // Adds 初^一 as given plus 初^二 with one class taught by 丙, so 丙 counts as a teacher of another
    // grade. pool replaces the first pool string, 甲,乙,丙.
    void open(const QString& rules, int classes, const QString& text, const QStringList& pool = {})
    {
        addGrade(QStringLiteral("初^一"), classes, rules, text);
        addGrade(QStringLiteral("初^二"), 1, QStringLiteral("语文_5-0"), QStringLiteral("(0)语文_5=丙(1)语文_5=丙"));
        page.Load(db());
        page.TakeSources({"甲", "乙", "丙", "丁", "戊"}, {"语文", "数学"},
                         {pool.isEmpty() ? QStringLiteral("甲,乙,丙") : pool.join(','), QStringLiteral("丁")});
        page.Open();
    }
    // Teacher text of the given subject column in each class part, skipping part 0.
    QStringList classTeachers(int subject)
    {
        QStringList teachers;
        for (int c = 1; c < page.Parts().size(); ++c)
            teachers << GradeParts::TeacherTextOf(page.Parts()[c].split(',')[subject]);
        return teachers;
    }
};
} // namespace

TEST(GradeParts, BuildFromTemplate)
{
    struct Case { const char* rules; const char* existing; const char* result; };
    // The template decides the subjects and periods, and existing items supply the teachers by
    // subject. Items the template lacks, such as 美术, are dropped. An empty or '-' template gives
    // an empty part.
    const Case cases[] = {
        {"语文_5-0,数学_4-0", "数学_4=B,美术_1=C", "语文_5=,数学_4=B"},
        {"", "数学_4=B", ""},
        {"-", "数学_4=B", ""},
        // A new number of weekly lessons keeps the subject's teachers.
        {"语文_6-0,数学_4-1.2^s", "语文_5=A+B,数学_4=C", "语文_6=A+B,数学_4=C"},
        {"语文_5-0", "", "语文_5="},
    };
    for (const Case& c : cases)
        EXPECT_EQ(GradeParts::BuildPart(GradeParts::TemplateKeys(QString::fromUtf8(c.rules)), QString::fromUtf8(c.existing)),
                  QString::fromUtf8(c.result)) << c.rules << " / " << c.existing;
    EXPECT_EQ(GradeParts::WithPeriods(QStringLiteral("语文_5=A+B"), 4), QStringLiteral("语文_4=A+B"));
    // A period count of 31 is rejected in favour of the default 6, while 30 is kept.
    EXPECT_EQ(GradeParts::PeriodsOf(QStringLiteral("语文_31=A"), 6), 6);
    EXPECT_EQ(GradeParts::PeriodsOf(QStringLiteral("语文_30=A"), 6), 30);
}

TEST_F(Assignments, EmptyTextIsBuiltFromTheTemplate)
{
    // A '-' text counts as empty, so every part is built from the template and the page is marked
    // changed.
    open(QStringLiteral("语文_5-0,数学_4-0"), 2, QStringLiteral("-"));
    EXPECT_TRUE(page.changed);
    EXPECT_EQ(page.Parts(), (QStringList{"语文_5=,数学_4=", "语文_5=,数学_4=", "语文_5=,数学_4="}));
    EXPECT_EQ(page.ClassLines(), (QStringList{TeacherTexts::WholeGrade, "1", "2"}));
}

// A class added since the grade was last saved has no marker in the text: the page starts it as
// a copy of the class before it, teachers included, where the timetable reads it as empty.
TEST_F(Assignments, NewClassStartsAsACopyOfTheClassBefore)
{
    open(QStringLiteral("语文_5-0,数学_4-0"), 3, QStringLiteral("(0)语文_5=甲+乙(1)语文_5=甲,数学_4=丙(2)语文_5=乙,数学_4=丙"));
    // Part 3 has no marker in the text and copies part 2; JoinGrade then writes it out with its
    // own (3) marker.
    EXPECT_EQ(page.Parts().value(3), QStringLiteral("语文_5=乙,数学_4=丙"));
    page.JoinGrade();
    EXPECT_TRUE(page.Grades()[0].text.endsWith(QStringLiteral("(2)语文_5=乙,数学_4=丙(3)语文_5=乙,数学_4=丙")))
        << page.Grades()[0].text.toStdString();
}

TEST_F(Assignments, ClassListAndZeroClassGrade)
{
    open(QStringLiteral("语文_5-0"), 12, QStringLiteral("(0)语文_5=甲"));
    EXPECT_EQ(page.ClassLines().first(), TeacherTexts::WholeGradeShort);
    EXPECT_EQ(page.ClassLines().size(), 13);

    TeacherWizardFixture other;
    other.addGrade(QStringLiteral("零"), 0, QStringLiteral("语文_5-0"), QStringLiteral("-"));
    CAssignmentModel zero;
    zero.Load(other.db());
    zero.Open();
    // A grade without classes still has the whole-grade part, and JoinGrade writes it as (0).
    EXPECT_EQ(zero.ClassLines(), QStringList{TeacherTexts::WholeGrade});
    EXPECT_EQ(zero.Parts(), QStringList{"语文_5="});
    zero.JoinGrade();
    EXPECT_EQ(zero.Grades()[0].text, QStringLiteral("(0)语文_5="));
}

TEST_F(Assignments, CandidatesPerChooser)
{
    open(QStringLiteral("语文_5-0,数学_4-0,美术_1-0"), 2, QStringLiteral("(0)语文_5=甲,数学_4=,美术_1=(1)语文_5=甲,数学_4=,美术_1=(2)语文_5=乙"));
    // Whole grade: the members, without the item's teachers and those of another grade (丙).
    EXPECT_EQ(page.Candidates(), (QStringList{"", "乙"}));
    page.SetChooser(CAssignmentModel::SubjectAll);
    EXPECT_EQ(page.Candidates(), (QStringList{"", "甲", "乙", "丙"}));
    page.SetChooser(CAssignmentModel::WholeSchool);
    EXPECT_EQ(page.Candidates(), (QStringList{"", "甲", "乙", "丙", "丁", "戊"}));
    // A subject missing from the names list offers only the empty line.
    page.SelectItem(2);
    EXPECT_EQ(page.CurrentChooser(), CAssignmentModel::Recommended);
    EXPECT_EQ(page.Candidates(), QStringList{""});
    // A class: the grade's pool without the present teacher.
    page.SelectClass(1);
    page.SelectItem(0);
    // Class 1's pool is the whole grade's teachers for the item, so far only 甲. Since 甲 already
    // teaches the class, only the empty line is left; once 乙 joins the whole grade, class 1 offers
    // 乙.
    EXPECT_EQ(page.Candidates(), QStringList{""});
    page.SelectClass(0);
    page.SelectItem(0);
    page.CandidateDoubleClicked(1, prompts);
    EXPECT_EQ(page.Items()[0], QStringLiteral("语文_5=甲+乙"));
    page.SelectClass(1);
    page.SelectItem(0);
    EXPECT_EQ(page.Candidates(), (QStringList{"", "乙"}));
    // Only an empty part is rebuilt on showing it.
    page.SelectClass(2);
    // Class 2's part is not empty, so it keeps its single item even though the template has three.
    EXPECT_EQ(page.Items(), QStringList{"语文_5=乙"});
}

TEST_F(Assignments, SetAddAndJointTeaching)
{
    open(QStringLiteral("语文_5-0"), 1, QStringLiteral("(0)语文_5=甲+乙(1)语文_5=甲"));
    page.SelectClass(1);
    EXPECT_EQ(page.Candidates(), (QStringList{"", "乙"}));
    // Without joint teaching, a pick replaces the present teacher, and the replaced 甲 returns to
    // the candidates.
    page.CandidateDoubleClicked(1, prompts);
    EXPECT_EQ(page.Items()[0], QStringLiteral("语文_5=乙"));
    EXPECT_EQ(page.Candidates(), (QStringList{"", "甲"}));
    page.SetJoint(true);
    page.CandidateDoubleClicked(1, prompts);
    EXPECT_EQ(page.Items()[0], QStringLiteral("语文_5=乙+甲"));
    // The empty line returns every teacher.
    page.SetJoint(true);
    page.CandidateDoubleClicked(0, prompts);
    EXPECT_EQ(page.Items()[0], QStringLiteral("语文_5="));
    EXPECT_EQ(page.Candidates(), (QStringList{"", "乙", "甲"}));

    // Joint teaching stops at 100 width units, with the message.
    const QString longName = QStringLiteral("名").repeated(40);
    // Three names are given. The third would push the joint text beyond 100 units, so that pick is
    // refused with JointTooLong.
    page.TakeSources({longName, QStringLiteral("甲").repeated(6), QStringLiteral("乙").repeated(7)}, {}, {});
    page.SelectItem(0);
    page.SetChooser(CAssignmentModel::WholeSchool);
    page.CandidateDoubleClicked(1, prompts);
    page.SetJoint(true);
    page.CandidateDoubleClicked(1, prompts);
    const QString full = QStringLiteral("语文_5=") + longName + QLatin1Char('+') + QStringLiteral("甲").repeated(6);
    EXPECT_EQ(page.Items()[0], full);
    // changed is cleared so the test can see that the refused pick leaves it false.
    page.changed = false;
    page.CandidateDoubleClicked(1, prompts);
    EXPECT_EQ(page.Items()[0], full);
    ASSERT_FALSE(prompts.shown.isEmpty());
    EXPECT_EQ(prompts.shown.last().text, TeacherTexts::JointTooLong);
    EXPECT_EQ(prompts.shown.last().caption, HintCaption);
    EXPECT_FALSE(page.changed);
}

TEST_F(Assignments, AutoAssignDealsBlocksAndRepeats)
{
    struct Case { QStringList pool; QStringList expected; };
    // Six classes are dealt in blocks of consecutive classes: three each for two teachers, and two
    // each for four, which leaves 戊 with none. A second run gives the same result.
    const Case cases[] = {
        {{"甲", "乙"}, {"甲", "甲", "甲", "乙", "乙", "乙"}},
        {{"甲", "乙", "丁", "戊"}, {"甲", "甲", "乙", "乙", "丁", "丁"}},
    };
    for (const Case& c : cases) {
        TeacherWizardFixture f;
        f.addGrade(QStringLiteral("初^一"), 6, QStringLiteral("语文_5-0"), QStringLiteral("(0)语文_5=") + c.pool.join('+'));
        CAssignmentModel p;
        p.Load(f.db());
        p.Open();
        for (int run = 0; run < 2; ++run) {
            // AutoAssign asks first, so a yes is queued again for each run.
            f.prompts.answers = {true};
            ASSERT_TRUE(p.AutoAssign(f.prompts));
            QStringList teachers;
            for (int k = 1; k <= 6; ++k)
                teachers << GradeParts::TeacherTextOf(p.Parts()[k]);
            EXPECT_EQ(teachers, c.expected) << run;
        }
        EXPECT_EQ(f.prompts.shown.last().text, TeacherTexts::AutoAssignAsk);
    }
}

TEST_F(Assignments, DeleteAndAdjustKeepTeachers)
{
    open(QStringLiteral("语文_5-0,数学_4-0"), 2, QStringLiteral("(0)语文_5=甲+乙,数学_4=丁(1)语文_5=甲,数学_4=丁(2)语文_5=乙,数学_4=丁"));
    page.SelectClass(1);
    // The question offers the item's present count, 5, as its start value.
    const auto question = page.PeriodQuestionForItem();
    ASSERT_TRUE(question);
    EXPECT_EQ(question->prompt, QStringLiteral("     是否确定调整 [ 初^一 年级 1 班的 语文 ] 的周课时数 ?"));
    EXPECT_EQ(question->start, 5);
    page.SetItemPeriods(4);
    // The new count applies to this class only, and its teacher is kept.
    EXPECT_EQ(page.Items()[0], QStringLiteral("语文_4=甲"));

    prompts.answers = {true};
    page.SelectItem(1);
    ASSERT_TRUE(page.DeleteItem(prompts));
    EXPECT_EQ(prompts.shown.last().text, QStringLiteral("[ 初^一 年级 1 班 ] 是否已确定不开设 [ 数学 ] 课 ?"));
    EXPECT_EQ(page.Items(), QStringList{"语文_4=甲"});
    EXPECT_EQ(page.Parts()[1], QStringLiteral("语文_4=甲"));

    // "刷新" of the class restores the template's subjects and periods and keeps the teachers.
    prompts.answers = {true};
    ASSERT_TRUE(page.Refresh(prompts));
    EXPECT_EQ(prompts.shown.last().text, TeacherTexts::RefreshClassAsk.arg(QStringLiteral("初^一")).arg(1));
    // Refresh restores 数学_4 from the template with no teacher, since the deleted item took 丁 with
    // it, and keeps 甲 on 语文.
    EXPECT_EQ(page.Items(), (QStringList{"语文_5=甲", "数学_4="}));
}

// A refresh starts from the edits made since the grade was selected, not from its loaded text.
TEST_F(Assignments, RefreshKeepsEditsSinceTheGradeWasSelected)
{
    open(QStringLiteral("语文_5-0"), 2, QStringLiteral("(0)语文_5=甲+乙(1)语文_5=甲,美术_1=戊(2)语文_5=甲"));
    // Class 2 is edited before the refresh, so the refresh keeps 乙 there while dropping 美术 from
    // class 1.
    page.SelectClass(2);
    page.CandidateDoubleClicked(1, prompts);
    EXPECT_EQ(page.Items()[0], QStringLiteral("语文_5=乙"));
    page.SelectClass(0);
    prompts.answers = {true};
    ASSERT_TRUE(page.Refresh(prompts));
    EXPECT_EQ(prompts.shown.last().text, TeacherTexts::RefreshGradeAsk.arg(QStringLiteral("初^一")));
    EXPECT_EQ(page.Parts(), (QStringList{"语文_5=甲+乙", "语文_5=甲", "语文_5=乙"}));
}

// The follow-up of a framework change rebuilds every grade at opening, without a question.
TEST_F(Assignments, RefreshAtOpeningFollowsANewWeeklyNumber)
{
    // Both flags are set before open(). No question is shown, yet the rebuilt parts still mark the
    // page changed.
    page.refreshAtOpening = true;
    page.editable = false;
    open(QStringLiteral("语文_6-0"), 1, QStringLiteral("(0)语文_5=甲(1)语文_5=甲"));
    EXPECT_TRUE(prompts.shown.isEmpty());
    page.SelectGrade(0);
    EXPECT_EQ(page.Parts(), (QStringList{"语文_6=甲", "语文_6=甲"}));
    EXPECT_TRUE(page.changed);
}

TEST_F(Assignments, BrowseFormAndDailyManagementChangeNothing)
{
    for (const bool daily : {false, true}) {
        CAssignmentModel p;
        // Two setups are run: editable without preTerm, and preTerm without editable. In both,
        // every edit below is refused, nothing is asked and nothing changes.
        p.editable = daily;
        p.preTerm = !daily;
        addGrade(QStringLiteral("初^三"), 1, QStringLiteral("语文_5-0"), QStringLiteral("(0)语文_5=甲(1)语文_5="));
        p.Load(db());
        p.TakeSources({"甲"}, {"语文"}, {"甲"});
        p.Open();
        p.SelectClass(1);
        prompts.answers = {true, true, true};
        p.CandidateDoubleClicked(1, prompts);
        EXPECT_FALSE(p.DeleteItem(prompts));
        EXPECT_FALSE(p.Refresh(prompts));
        p.SelectClass(0);
        EXPECT_FALSE(p.AutoAssign(prompts));
        EXPECT_FALSE(p.changed);
        EXPECT_TRUE(prompts.shown.isEmpty());
    }
}
