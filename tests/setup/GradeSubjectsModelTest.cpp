/*
 * Exercises GradeSubjectsModel, which holds for each grade a list of subjects with weekly lesson
 * counts and rule parts, loaded from a FrameworkSchool database under a weekly maximum. The tests
 * move, remove and add subjects, raise and lower counts against the maximum and the 1 to 30 range,
 * switch the shown grade, and refresh from a SubjectGradeModel whose grades CustomGradesModel has
 * changed. TextsByKey is the main output: each grade's items as "subject_weekly-rulePart", joined
 * by commas and keyed by grade name.
 */
#include "tests/support/FrameworkFakes.h"

#include "setup/core/framework/CustomGradesModel.h"
#include "setup/core/framework/FrameworkTexts.h"
#include "setup/core/framework/GradeSubjectsModel.h"
#include "setup/core/framework/SubjectGradeModel.h"

#include <gtest/gtest.h>

namespace {

// Flattens the shown grade's items to "subject_weekly" so that a whole list fits one assertion;
// rule parts are left out.
QStringList Subjects(const GradeSubjectsModel& m)
{
    QStringList s;
    for (const GradeRuleItem& i : m.Items())
        s << i.subject + QLatin1Char('_') + i.weekly;
    return s;
}

TEST(GradeSubjectsModel, RulePartsTravelWithTheirSubjects)
{
    FrameworkSchool school;
    GradeSubjectsModel page;
    page.Load(school.temp.db, 35);
    EXPECT_EQ(page.GradeKeys(), (QStringList{"初^一", "初^二", "初^三"}));
    EXPECT_EQ(page.Available(), (QStringList{"音乐", "英语"}));
    // The total 9 is the first grade's 语文 5 plus 数学 4.
    EXPECT_EQ(page.Total(), 9);
    EXPECT_FALSE(page.MoveUp(0));
    EXPECT_TRUE(page.MoveDown(0));
    // After the move, the rule part "2.3^s" still follows 语文 and not the position it held.
    EXPECT_EQ(page.TextsByKey().value("初^一"), QStringLiteral("数学_4-0,语文_5-2.3^s"));
    EXPECT_TRUE(page.MoveUp(1));
    EXPECT_EQ(page.TextsByKey().value("初^一"), QStringLiteral("语文_5-2.3^s,数学_4-0"));
    EXPECT_TRUE(page.Changed());

    page.Remove(0);
    EXPECT_EQ(page.Available(), (QStringList{"语文", "音乐", "英语"}));
    ScriptedPrompts prompts;
    // With 35 allowed and 4 used, 语文 comes back with 4 lessons and rule part 0; its old "2.3^s" is
    // not restored.
    EXPECT_TRUE(page.Add(QStringLiteral("语文"), prompts));
    EXPECT_EQ(page.TextsByKey().value("初^一"), QStringLiteral("数学_4-0,语文_4-0"));
}

TEST(GradeSubjectsModel, NewSubjectsGetTheCellsLeftBetween1And4)
{
    struct Case {
        int maximum;
        QList<bool> answers;
        bool added;
        QString lessons;
        bool asked;
    };
    // The first grade already uses 9. Maximum 12 leaves 3, so 3 lessons. Maximum 19 leaves 10,
    // capped at 4. Maximum 9 leaves nothing, so the question is asked and the answer decides.
    // Maximum 7 is already 2 over: after a yes the subject gets 1.
    const QList<Case> cases = {
        {12, {}, true, "3", false},
        {19, {}, true, "4", false},
        {9, {false}, false, {}, true},
        {9, {true}, true, "1", true},
        {7, {true}, true, "1", true},
    };
    for (const Case& c : cases) {
        FrameworkSchool school;
        GradeSubjectsModel page;
        page.Load(school.temp.db, c.maximum);
        // The answers are set before Add so that the scripted prompt returns them in order.
        school.prompts.answers = c.answers;
        EXPECT_EQ(page.Add(QStringLiteral("音乐"), school.prompts), c.added) << c.maximum;
        EXPECT_EQ(!school.prompts.shown.isEmpty(), c.asked) << c.maximum;
        if (c.asked) {
            EXPECT_EQ(school.prompts.shown[0].text, FrameworkTexts::WeekFullQuestion);
        }
        if (c.added) {
            EXPECT_EQ(page.Items().last().weekly, c.lessons) << c.maximum;
            EXPECT_EQ(page.Items().last().rulePart, QStringLiteral("0"));
        }
    }
}

TEST(GradeSubjectsModel, LessonLimits)
{
    FrameworkSchool school;
    GradeSubjectsModel page;
    page.Load(school.temp.db, 9);
    // At the maximum, and above it after a shorter week: the check refuses both.
    EXPECT_FALSE(page.LessonsUp(0, school.prompts));
    EXPECT_EQ(school.prompts.shown.last().text, FrameworkTexts::WeekFull);
    GradeSubjectsModel over;
    over.Load(school.temp.db, 8);
    EXPECT_FALSE(over.LessonsUp(0, school.prompts));
    // With the weekly check off, only the 1 to 30 range remains. 语文 climbs from 5 to 30 in 25
    // steps and the next step is refused. 数学 falls from 4 to 1 and the next step is refused, which
    // leaves 30 + 1 = 31.
    page.SetLimitCheck(false);
    for (int i = 5; i < 30; ++i)
        ASSERT_TRUE(page.LessonsUp(0, school.prompts));
    EXPECT_FALSE(page.LessonsUp(0, school.prompts));
    EXPECT_EQ(school.prompts.shown.last().text, FrameworkTexts::LessonsAbove30);
    for (int i = 4; i > 1; --i)
        ASSERT_TRUE(page.LessonsDown(1, school.prompts));
    EXPECT_FALSE(page.LessonsDown(1, school.prompts));
    EXPECT_EQ(school.prompts.shown.last().text, FrameworkTexts::LessonsBelow1);
    EXPECT_EQ(page.Total(), 31);
}

TEST(GradeSubjectsModel, SwitchingGradesKeepsEachGradesEdits)
{
    FrameworkSchool school;
    GradeSubjectsModel page;
    page.Load(school.temp.db, 35);
    // The edit to 初^二 survives switching back to 初^一: each grade keeps its own list.
    page.ShowGrade(1);
    ASSERT_TRUE(page.LessonsUp(0, school.prompts));
    EXPECT_EQ(Subjects(page), (QStringList{"数学_5"}));
    page.ShowGrade(0);
    EXPECT_EQ(Subjects(page), (QStringList{"语文_5", "数学_4"}));
    EXPECT_EQ(page.TextsByKey().value("初^二"), QStringLiteral("数学_5-0"));
}

TEST(GradeSubjectsModel, RefreshTakesTheSubjectPagesGradesByKey)
{
    FrameworkSchool school;
    school.AddGrade({QStringLiteral("初^四"), 2, QString(), QStringLiteral("_"), QString()});
    SubjectGradeModel subjects;
    subjects.Load(school.temp.db, 1);
    GradeSubjectsModel page;
    page.Load(school.temp.db, 35);
    page.ShowGrade(2);
    // An unsaved edit on 初^三 that Refresh must carry across.
    ASSERT_TRUE(page.LessonsDown(0, school.prompts));

    // The first grade goes, a new one comes; the subject list changes too.
    CustomGradesModel custom({}, subjects.Grades());
    // The scripted yes confirms the deletion of 初^一.
    school.prompts.answers = {true};
    ASSERT_TRUE(custom.DeleteGrade(0, school.prompts));
    subjects.AcceptCustomGrades(custom.Grades() + QList<GradeCount>{{QStringLiteral("初^五"), 3}}, false);
    ASSERT_EQ(subjects.AddName(QStringLiteral("物理"), false, school.prompts), SubjectGradeModel::AddResult::Added);
    page.Refresh(subjects, 30);

    EXPECT_EQ(page.GradeKeys(), (QStringList{"初^二", "初^三", "初^四", "初^五"}));
    // The shown grade follows 初^三 by key, from index 2 to index 1, and keeps its edited count.
    EXPECT_EQ(page.ShownGrade(), 1);
    EXPECT_EQ(Subjects(page), (QStringList{"英语_2"}));
    EXPECT_EQ(page.WeeklyMaximum(), 30);
    EXPECT_TRUE(page.Available().contains(QStringLiteral("物理")));
    page.ShowGrade(2);
    EXPECT_TRUE(page.Items().isEmpty());
    const QHash<QString, QString> texts = page.TextsByKey();
    // 初^五 is new and has an empty text. 初^一 is gone, so it has no key at all.
    EXPECT_EQ(texts.value("初^二"), QStringLiteral("数学_4-0"));
    EXPECT_EQ(texts.value("初^三"), QStringLiteral("英语_2-1.s^s"));
    EXPECT_EQ(texts.value("初^五"), QString());
    EXPECT_FALSE(texts.contains("初^一"));
}

} // namespace
