/*
 * Tests how picks from the class tree and the choosers move the scope and decide which week is
 * loaded. A LoadRecorder observer logs the record offset of each week the model loads, so a test
 * can show that one pick loaded only its target. SchoolA gives 15 classes of five periods each;
 * class n (counted from 1 across the school) starts at offset 5 × (n − 1). For example, 初^二.2 is
 * class 8 and starts at offset 35. The fixture pane records tree selections as
 * "gradeKey|classNumber".
 */
#include "tests/support/ModelFixture.h"
#include "tests/support/ModelTestAccess.h"

#include "view/core/ModelObserver.h"

#include <gtest/gtest.h>

namespace {
// Records the offset of every week the model loads.
struct LoadRecorder : IModelObserver {
    explicit LoadRecorder(CCourseModel& m) : model(m) {}
    // Called by the model after each week load; it reads the offset from the model's state at that
    // moment.
    void WeekChanged() override { loads.append(model.State().recordOffset); }
    CCourseModel& model;
    QList<int> loads;
};

// Grades 初^一 (6), 初^二 (5), 高^一 (4), five periods a day, 75 rows.
struct SchoolA : ModelFixture {
    // Built with the fixture but attached only after start(), so the fixture's first load is not
    // logged.
    LoadRecorder recorder{model};
    SchoolA()
    {
        setPeriods(3, 2, 0);
        addGrades({{QStringLiteral("初^一"), 6, QString(), QString()},
                   {QStringLiteral("初^二"), 5, QStringLiteral("(0)(1)语文_5=张三(2)数学_5=李四"), QString()},
                   {QStringLiteral("高^一"), 4, QString(), QString()}});
        addSubjects({QStringLiteral("语文")});
        addBlankRows(75);
        // Row 35 is period 1 of 初^二.2, so its Monday shows up once that class is loaded.
        setDay(35, 1, QStringLiteral("数学_李四"));
        // Row 0 (初^一.1) gets a school cell on Tuesday and a class lesson on Wednesday, so the
        // school week can be told apart from the class week.
        setDay(0, 2, QStringLiteral("升旗(校)"));
        setDay(0, 3, QStringLiteral("语文_王五"));
        EXPECT_TRUE(start());
        Writable(model).observer = &recorder;
        // Cleared so that each test sees only the tree selections its own calls cause.
        pane.selected.clear();
    }
};
} // namespace

TEST(ScopeSwitch, TreeSelectsAClassOfAnotherGrade)
{
    SchoolA f;
    CCourseModel& m = f.model;
    // The class index from the tree counts from 0, so index 1 is the class shown as "2".
    m.SelectClassFromTree(QStringLiteral("初^二"), 1);
    EXPECT_EQ(m.State().departmentChooser.text(), QStringLiteral("初"));
    EXPECT_EQ(m.State().gradeChooser.text(), QStringLiteral("二"));
    EXPECT_EQ(m.State().classChooser.text(), QStringLiteral("2"));
    EXPECT_EQ(m.GetScopeLevel(), ScopeLevel::Class);
    EXPECT_EQ(f.recorder.loads, QList<int>{35});   // no load of a wrong class on the way
    EXPECT_EQ(m.GetShownClassOrdinal(), 8);
    EXPECT_EQ(m.Cell(1, 1), QStringLiteral("数学_李四"));
    EXPECT_EQ(m.State().planList.lines, (QStringList{"", "-", "数学_5=李四"}));
    EXPECT_EQ(f.pane.selected, QStringList{"初^二|2"});   // the tree's own class, by position
}

TEST(ScopeSwitch, TreeSelectsTheSchoolAndAGrade)
{
    SchoolA f;
    CCourseModel& m = f.model;
    // An index of -1 selects a whole scope instead of a class: the school here, and a grade below.
    m.SelectClassFromTree(QStringLiteral("全校班级"), -1);
    EXPECT_EQ(m.GetScopeLevel(), ScopeLevel::School);
    EXPECT_EQ(m.State().departmentChooser.text(), QStringLiteral("全校班级"));
    EXPECT_EQ(m.Cell(1, 2), QStringLiteral("升旗(校)"));
    EXPECT_EQ(m.Cell(1, 3), QString());
    EXPECT_EQ(m.State().planList.lines, (QStringList{"", "-", "语文"}));

    m.SelectClassFromTree(QStringLiteral("高^一"), -1);
    EXPECT_EQ(m.GetScopeLevel(), ScopeLevel::Grade);
    EXPECT_EQ(m.GradeIndex(), 2);
    // Grade 高^一 starts at class 12, so its week is read from offset 55.
    EXPECT_EQ(m.State().recordOffset, 55);
}

// A class whose rows the table lacks does not come; the class still on show is loaded again for
// class scope, so that no school-scope week stays under its name for a save to write.
TEST(ScopeSwitch, AClassThatCannotBeLoadedLeavesTheClassOnShowLoadedForItsScope)
{
    SchoolA f;
    CCourseModel& m = f.model;
    // Deleting rows above id 60 takes the rows of 高^一's later classes, among them the third class
    // picked below.
    f.db().Execute(QStringLiteral("DELETE FROM Wendrix WHERE id > 60"));
    m.SelectClassFromTree(QStringLiteral("全校班级"), -1);
    ASSERT_EQ(m.Cell(1, 3), QString());           // the school's week keeps only unified cells
    m.SelectClassFromTree(QStringLiteral("高^一"), 2);
    EXPECT_EQ(m.GetScopeLevel(), ScopeLevel::Class);
    // Offset 0 and the name 初^一.1 show the class loaded before; its Wednesday lesson proves the
    // class week was read again.
    EXPECT_EQ(m.State().recordOffset, 0);
    EXPECT_EQ(m.ChoosersClassPlainName(), QStringLiteral("初^一.1"));
    EXPECT_EQ(m.Cell(1, 3), QStringLiteral("语文_王五"));
    EXPECT_EQ(f.prompts.shown.last().text, ViewTexts::RowsMissing);
}

TEST(ScopeSwitch, GradeWithoutDepartmentSelectsTheDashEntry)
{
    ModelFixture f;
    f.setPeriods(2, 0, 0);
    f.addGrades({{QStringLiteral("一"), 2, QString(), QString()},
                 {QStringLiteral("二"), 1, QString(), QString()},
                 {QStringLiteral("初^一"), 1, QString(), QString()}});
    f.addBlankRows(8);
    ASSERT_TRUE(f.start());
    CCourseModel& m = f.model;
    // Grade keys without "^" fall under the "-" department entry.
    EXPECT_EQ(m.State().departmentChooser.entries, (QStringList{"初", "-", "全校班级"}));
    m.SelectClassFromTree(QStringLiteral("二"), 0);
    EXPECT_EQ(m.State().departmentChooser.text(), QStringLiteral("-"));
    EXPECT_EQ(m.State().gradeChooser.entries, (QStringList{"一", "二"}));
    EXPECT_EQ(m.State().gradeChooser.text(), QStringLiteral("二"));
    // Class 二.1 is the third class of the school, and with two periods a day its rows start at
    // offset 4.
    EXPECT_EQ(m.State().recordOffset, 4);

    m.OnSelChangeDepartmentCombo(0);
    EXPECT_EQ(m.State().gradeChooser.entries, QStringList{"一"});
    // Department 初 holds only 初^一, whose single class starts at offset 6.
    EXPECT_EQ(m.State().recordOffset, 6);
}

TEST(ScopeSwitch, ClassChooserSyncsTheTreeExceptInAutomaticRuns)
{
    SchoolA f;
    CCourseModel& m = f.model;
    m.OnSelChangeClassCombo(3);
    EXPECT_EQ(m.State().recordOffset, 15);
    EXPECT_EQ(f.pane.selected, QStringList{QStringLiteral("初^一|4")});
    // With checkMode at 1 the class chooser still loads its class, but the tree selection is not
    // moved.
    Writable(m).checkMode = 1;
    m.OnSelChangeClassCombo(4);
    EXPECT_EQ(f.pane.selected.size(), 1);
}

TEST(ScopeSwitch, UnsavedChangesAreAskedOnce)
{
    SchoolA f;
    CCourseModel& m = f.model;
    m.SelectClassFromTree(QStringLiteral("初^二"), 1);
    WritableCell(m, 1, 1) = QStringLiteral("语文_张三");
    ModelTestAccess::SetDirty(m, DirtyState::Placed);
    f.prompts.answers = {false};
    m.SelectClassFromTree(QStringLiteral("高^一"), 0);
    int asked = 0;
    for (const auto& s : f.prompts.shown)
        asked += s.kind == QLatin1String("yesno");
    EXPECT_EQ(asked, 1);
    EXPECT_EQ(m.State().recordOffset, 55);
    // One yes/no question is asked, and answering no leaves row 35 as stored.
    EXPECT_EQ(f.day(35, 1), QStringLiteral("数学_李四"));   // No discarded the change
}

TEST(ScopeSwitch, SelectClassByNameWithCustomNames)
{
    SchoolA f;
    CCourseModel& m = f.model;
    f.pane.names[QStringLiteral("初^二")] = {"甲", "乙", "丙", "丁", "戊"};
    Writable(m).customNamesShown = true;
    m.SelectClassByName(QStringLiteral("初^二"), QStringLiteral("丙"));
    EXPECT_EQ(m.State().classChooser.text(), QStringLiteral("丙"));
    // 丙 is the third custom name, so class 初^二.3 loads from offset 40, and the tree is still told
    // its position and not its name.
    EXPECT_EQ(m.State().recordOffset, 40);
    EXPECT_EQ(f.pane.selected.last(), QStringLiteral("初^二|3"));
    m.SelectClassByName(QStringLiteral("初^二"), QStringLiteral("无"));
    EXPECT_EQ(m.State().recordOffset, 40);   // not found: nothing else is loaded
}

TEST(ScopeSwitch, TeacherChooserShowsAKnownTeacher)
{
    SchoolA f;
    CCourseModel& m = f.model;
    f.addTeacher(QStringLiteral("张三"), QStringLiteral("-"));
    int refreshed = 0;
    ScriptedTeacherWeek week;
    week.refresh = [&] { ++refreshed; EXPECT_EQ(m.State().currentTeacher, QStringLiteral("张三")); };
    m.SetTeacherWeek(&week);
    m.OnSelChangeTeacherCombo(0);   // an empty chooser: nothing
    EXPECT_EQ(refreshed, 0);
    Writable(m).teacherChooser.entries = {QStringLiteral("张三"), QStringLiteral("无名")};
    // An index of -1 with entries present shows 张三 and sets the chooser to his entry.
    m.OnSelChangeTeacherCombo(-1);
    EXPECT_EQ(m.State().currentTeacher, QStringLiteral("张三"));
    EXPECT_EQ(refreshed, 1);
    EXPECT_EQ(f.pane.shown.currentTeacher, QStringLiteral("张三"));
    EXPECT_EQ(m.State().teacherChooser.current, 0);
    // A name the teacher rows do not know: the teacher on show stays, and the chooser names him.
    Writable(m).teacherChooser.current = 1;
    // 无名 has no teacher row, so the refresh is skipped and the chooser goes back to 张三.
    m.OnSelChangeTeacherCombo(1);
    EXPECT_EQ(m.State().currentTeacher, QStringLiteral("张三"));
    EXPECT_EQ(m.State().teacherChooser.current, 0);
    EXPECT_EQ(refreshed, 1);
    // Reloaded teacher lists keep the teacher on show and the chooser on him.
    m.SetTeacherLists({QStringLiteral("李四"), QStringLiteral("张三")}, QStringLiteral("+"), QString());
    EXPECT_EQ(m.State().currentTeacher, QStringLiteral("张三"));
    EXPECT_EQ(m.State().teacherChooser.current, 1);
    EXPECT_EQ(m.TeacherToShow(), QStringLiteral("张三"));
}

TEST(ScopeSwitch, ClassCellPartReadsTheStoredField)
{
    SchoolA f;
    CCourseModel& m = f.model;
    // Row 37 is period 3 of 初^二.2, and day 4 is Thursday.
    f.setDay(37, 4, QStringLiteral("语文_张三-101^)补课"));
    EXPECT_EQ(m.GetClassCellPart(QStringLiteral("初^二.2"), 3, 4, 3), QStringLiteral("张三"));
    EXPECT_EQ(m.GradeIndex(), 0);   // the lookup moves nothing on show
    // A class that does not exist (the grade has five) and a period beyond five both give an empty
    // text.
    EXPECT_EQ(m.GetClassCellPart(QStringLiteral("初^二.6"), 3, 4, 0), QString());
    EXPECT_EQ(m.GetClassCellPart(QStringLiteral("初^二.2"), 6, 4, 0), QString());
}
