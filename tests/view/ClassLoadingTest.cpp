#include "tests/support/ModelFixture.h"
#include "tests/support/ModelTestAccess.h"

#include "scheduling/core/Scheduler.h"
#include "view/core/ClassLoading.h"
#include "view/core/ModelBridge.h"
#include "view/core/PlanList.h"

#include <gtest/gtest.h>

TEST(ClassLoading, LessonsShareTeacherOrRoom)
{
    struct Case { const char* a; const char* b; bool share; };
    const Case cases[] = {
        {"语文_张三-101", "数学_张三", true},
        {"体育_王五+赵六", "体育_赵六", true},
        {"自习_*", "自习_*", false},
        {"语文_张三-101", "英语_李四-101", true},
        {"语文_张三-101+102", "英语_李四-102", true},
        {"语文_张三-1011", "英语_李四-101", false},
        {"语文_张三", "", false},
        {"", "", false},
        {"升旗(校)", "升旗(校)", false},
        {"语文_*-*", "数学_*-*", false},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(LessonsShareTeacherOrRoom(QString::fromUtf8(c.a), QString::fromUtf8(c.b)), c.share) << c.a << " / " << c.b;
    }
}

TEST(ClassLoading, SplitClassPart)
{
    using PlanLines::SplitClassPart;
    EXPECT_EQ(SplitClassPart(QStringLiteral("语文_5=张三,数学_5=李四")), (QStringList{"语文_5=张三", "数学_5=李四"}));
    EXPECT_EQ(SplitClassPart(QStringLiteral("语文_5=张三,")), QStringList{"语文_5=张三"});
    EXPECT_EQ(SplitClassPart(QStringLiteral("a,,b,")), (QStringList{"a", "", "b"}));
    EXPECT_TRUE(SplitClassPart(QString()).isEmpty());
}

namespace {
// Three classes, two periods, five days: 初^一.1, 初^一.2 and 初^二.1 (one department).
struct ThreeClasses : ModelFixture {
    ThreeClasses()
    {
        setPeriods(1, 1, 0);
        addGrades({{QStringLiteral("初^一"), 2, QStringLiteral("(0)(1)语文_5=张三,数学_4=李四,(2)英语_3=王五"), QString()},
                   {QStringLiteral("初^二"), 1, QStringLiteral("(0)(1)一二三四五六七八九十一_2=张三"), QString()}});
        addSubjects({QStringLiteral("语文"), QStringLiteral("数学")});
        addBlankRows(6);
        setDay(0, 1, QStringLiteral("语文_张三-101^)备注"));
        setDay(2, 1, QStringLiteral("数学_张三"));     // class 2 shares the teacher
        setDay(4, 1, QStringLiteral("英语_李四-101")); // class 3 shares the room
        setDay(5, 2, QStringLiteral("体育_赵六"));
        setDay(1, 6, QStringLiteral("周六课_孙七"));   // Saturday of a five-day week
        addTeacher(QStringLiteral("王五"), QStringLiteral("-"), QStringLiteral("初^一.2"));
        addTeacher(QString(), QStringLiteral("-"), QStringLiteral("初^一.1"));
        addTeacher(QStringLiteral("张三"), QStringLiteral("-"), QStringLiteral("初^一.1"));
        EXPECT_TRUE(start());
    }
};
} // namespace

TEST(ClassLoading, LoadsTheWeekAndNotesTheClassesSharingATeacherOrRoom)
{
    ThreeClasses f;
    CCourseModel& m = f.model;
    ASSERT_TRUE(m.LoadClassTimetable(-1));
    EXPECT_EQ(m.State().recordOffset, 0);
    EXPECT_EQ(m.Cell(1, 1), QStringLiteral("语文_张三-101^)备注"));
    EXPECT_EQ(m.Cell(2, 6), QStringLiteral("周六课_孙七"));   // all seven days are read
    EXPECT_EQ(m.Note(1, 1), QStringLiteral("  【一.2 班 数学_张三】  【二.1 班 英语_李四-101】"));
    EXPECT_EQ(m.Note(2, 2), QString());
    EXPECT_EQ(m.State().headTeacher, QStringLiteral("张三"));
    EXPECT_EQ(m.State().headTeacherText, QStringLiteral("班主任： 张三"));

    // The other way round, and the shown class's own rows are skipped.
    m.OnSelChangeClassCombo(1);
    EXPECT_EQ(m.State().recordOffset, 2);
    EXPECT_EQ(m.Note(1, 1), QStringLiteral("  【一.1 班 语文_张三-101】"));
    EXPECT_EQ(m.State().headTeacherText, QStringLiteral("班主任： 王五"));

    ASSERT_TRUE(m.LoadClassTimetable(4));
    EXPECT_EQ(m.GetShownClassOrdinal(), 3);
    EXPECT_EQ(m.State().headTeacherText, QStringLiteral("班主任：　未知"));
    // The choosers name what was loaded.
    EXPECT_EQ(m.ChoosersClassPlainName(), QStringLiteral("初^二.1"));
}

TEST(ClassLoading, RefusesOffsetsOutsideTheTableAndLoadsNothing)
{
    ThreeClasses f;
    CCourseModel& m = f.model;
    ASSERT_TRUE(m.LoadClassTimetable(2));
    const QString before = m.Cell(1, 1);
    EXPECT_FALSE(m.LoadClassTimetable(-5));
    EXPECT_FALSE(m.LoadClassTimetable(5));   // the class would need rows 5 and 6
    EXPECT_EQ(m.State().recordOffset, 2);
    EXPECT_EQ(m.Cell(1, 1), before);
    ASSERT_EQ(f.prompts.shown.size(), 1);
    EXPECT_EQ(f.prompts.shown[0].text, ViewTexts::RowsMissing);
    // A chooser picked for the class that could not come names the class on show again.
    Writable(m).classChooser.current = 0;
    EXPECT_FALSE(m.LoadClassTimetable(5));
    EXPECT_EQ(m.ChoosersClassPlainName(), QStringLiteral("初^一.2"));
}

TEST(ClassLoading, ScopeLoadKeepsOnlyUnifiedCells)
{
    ThreeClasses f;
    f.setDay(0, 2, QStringLiteral("班会(年)"));
    f.setDay(0, 3, QStringLiteral("升旗(校)"));
    f.setDay(1, 4, QStringLiteral("大扫除(系)"));
    CCourseModel& m = f.model;
    Writable(m).scopeLevel = ScopeLevel::Grade;
    ASSERT_TRUE(m.LoadClassTimetable(0));
    EXPECT_EQ(m.Cell(1, 1), QString());
    EXPECT_EQ(m.Cell(1, 2), QStringLiteral("班会(年)"));
    EXPECT_EQ(m.Cell(1, 3), QStringLiteral("升旗(校)"));
    EXPECT_EQ(m.Cell(2, 4), QStringLiteral("大扫除(系)"));
    EXPECT_EQ(m.State().planList.count(), 0);
    Writable(m).scopeLevel = ScopeLevel::School;
    ASSERT_TRUE(m.LoadClassTimetable(0));
    EXPECT_EQ(m.Cell(1, 2), QString());
    EXPECT_EQ(m.Cell(2, 4), QString());
    EXPECT_EQ(m.Cell(1, 3), QStringLiteral("升旗(校)"));
}

TEST(ClassLoading, BuildClassPlan)
{
    ThreeClasses f;
    CCourseModel& m = f.model;
    m.SplitGradeAssignment(0);
    EXPECT_TRUE(m.BuildClassPlan());
    EXPECT_EQ(m.State().planList.lines, (QStringList{"", "-", "语文_5=张三", "数学_4=李四"}));
    EXPECT_EQ(m.State().classPlan, (QStringList{"", "语文_5=张三", "数学_4=李四", "-1"}));
    EXPECT_EQ(m.State().planList.selection, 0);
    EXPECT_EQ(m.State().planList.columnWidth, 130);

    Writable(m).editMode = 1;   // nothing is stored in edit mode
    EXPECT_TRUE(m.BuildClassPlan());
    EXPECT_EQ(m.State().classPlan, (QStringList{"", "-1"}));
    EXPECT_EQ(m.State().planList.count(), 2);
    Writable(m).editMode = 0;

    ASSERT_TRUE(m.LoadClassTimetable(4));   // 初^二.1: the plan follows the class on show
    EXPECT_TRUE(m.BuildClassPlan());
    EXPECT_EQ(m.State().planList.columnWidth, 160);   // an item wider than 20

    Writable(m).classParts = {QString(), QString()};
    EXPECT_FALSE(m.BuildClassPlan());
    EXPECT_EQ(m.State().classPlan, (QStringList{"", "-1"}));
}

// A grade raised from two classes to three and not saved by the wizard since: its text has no
// "(3)". Class 3 has nothing planned, in the plan list and for the scheduler, so the teachers of
// class 2 are not given its lessons a second time.
TEST(ClassLoading, ClassWithoutItsMarkerPlansNothing)
{
    ModelFixture f;
    f.setPeriods(1, 1, 0);
    f.addGrades({{QStringLiteral("初^一"), 3, QStringLiteral("(0)语文_5=张三+王五(1)语文_5=张三,数学_4=李四(2)语文_5=王五"),
                  QStringLiteral("语文_5-0,数学_4-0")}});
    f.addSubjects({QStringLiteral("语文"), QStringLiteral("数学")});
    f.addBlankRows(6);
    for (const char* t : {"张三", "李四", "王五"})
        f.addTeacher(QString::fromUtf8(t), QStringLiteral("-"));
    ASSERT_TRUE(f.start());
    CCourseModel& m = f.model;
    m.SplitGradeAssignment(0);   // as the view does when it starts

    m.SelectClassByName(QStringLiteral("初^一"), QStringLiteral("3"));
    ASSERT_EQ(m.GetShownClassOrdinal(), 3);
    EXPECT_EQ(m.State().classParts.value(3), QString());
    EXPECT_EQ(m.State().planList.lines, (QStringList{"", "-"}));
    m.SelectClassByName(QStringLiteral("初^一"), QStringLiteral("2"));
    EXPECT_EQ(m.State().planList.lines, (QStringList{"", "-", "语文_5=王五"}));

    const sched::SchoolData school = sched::SchoolFromModel(m);
    StoredTimetable stored = StoredTimetable::Load(f.db(), m.State().totalClassCount, m.State().periodsPerDay);
    sched::PlacementRules rules(school, stored, &f.prompts);
    CRandom random(1);
    sched::Scheduler scheduler(rules, stored, random);
    EXPECT_EQ(scheduler.ClassPlanOf(2), QStringList{"语文_5=王五"});
    EXPECT_TRUE(scheduler.ClassPlanOf(3).isEmpty()) << scheduler.ClassPlanOf(3).join(',').toStdString();
}
