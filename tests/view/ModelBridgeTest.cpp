/*
 * Runs RunAutoScheduling and WriteModelComplianceReport on a ModelFixture model holding a planted
 * grade, and checks what each run saves and the dirty state it leaves. A grade run saves every
 * class and returns to class scope, while a class run only places cells in the model. A class run
 * whose double periods fail reloads the class. Teacher-view runs go through a ScriptedTeacherWeek,
 * whose save and refresh callbacks record how the run uses the teacher week.
 */
#include "tests/support/ModelTestAccess.h"
#include "tests/support/PlantedModel.h"

#include "view/core/ModelBridge.h"
#include "scheduling/core/SchedulingTexts.h"
#include "view/core/ViewTexts.h"

#include <QFile>
#include <gtest/gtest.h>

using namespace sched;

TEST(ModelBridge, GradeRunSavesEveryClassAndTheReportIsClean)
{
    ModelFixture f;
    InstallPlantedGrade(f);
    ASSERT_TRUE(f.start());
    Writable(f.model).scopeLevel = ScopeLevel::Grade;
    // A default yes answers every prompt, so the run can go on and save without a user.
    f.prompts.defaultAnswer = true;
    // A fixed seed keeps the placement repeatable from run to run.
    CRandom rng(9);
    ASSERT_TRUE(RunAutoScheduling(f.model, rng));
    // Rows 0 to 21 are the stored week. With seven rows per class, the third class starts at row
    // 14, and the memo of each class's first row names that class.
    EXPECT_GT(f.storedLessons(0, 21), 0);
    EXPECT_EQ(f.memo(0), QStringLiteral("高^1.1"));
    EXPECT_EQ(f.memo(14), QStringLiteral("高^1.3"));
    EXPECT_TRUE(f.model.ChangedInRun());
    EXPECT_EQ(f.model.State().checkMode, 0);
    EXPECT_EQ(f.model.GetDirtyState(), DirtyState::Clean);
    // A grade run ends saved, with nothing dirty, and leaves the model in class scope.
    EXPECT_EQ(f.model.GetScopeLevel(), ScopeLevel::Class);

    Writable(f.model).scopeLevel = ScopeLevel::School;
    // The report is written in school scope. The checks below expect it to open with the date
    // label and to hold exactly two CRLF line ends.
    const QString path = WriteModelComplianceReport(f.model, f.temp.dir.path());
    ASSERT_FALSE(path.isEmpty());
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    const QString text = QString::fromUtf8(file.readAll());
    EXPECT_TRUE(text.startsWith(QStringLiteral("报告日期："))) << text.toStdString();
    EXPECT_EQ(text.count(QStringLiteral("\r\n")), 2) << text.toStdString();
}

TEST(ModelBridge, ClassRunLeavesItsResultUnsaved)
{
    ModelFixture f;
    InstallPlantedGrade(f);
    ASSERT_TRUE(f.start());
    f.model.EnterClassScope();
    CRandom rng(3);
    ASSERT_TRUE(RunAutoScheduling(f.model, rng));
    EXPECT_EQ(f.model.GetDirtyState(), DirtyState::Placed);
    // A class run changes only the cells on show, so the stored rows stay empty until they are
    // saved.
    EXPECT_EQ(f.storedLessons(0, 21), 0);
    int placed = 0;
    for (int p = 1; p <= 7; ++p)
        for (int d = 1; d <= 5; ++d)
            placed += f.model.Cell(p, d).isEmpty() ? 0 : 1;
    // 33 of the 7 × 5 = 35 cells are filled.
    EXPECT_EQ(placed, 33);
}

// A class run whose double periods cannot be placed reloads the class: its stored rows are on
// show again, so nothing is left to save. An edit by hand and a unified placement mark the week
// unsaved themselves.
TEST(ModelBridge, AClassRunWhoseDoublePeriodsFailLeavesNothingToSave)
{
    ModelFixture f;
    InstallPlantedGrade(f);
    ASSERT_TRUE(f.start());
    f.model.EnterClassScope();
    // A rule asking for double periods of a subject that has no lessons, so the pairs cannot be
    // placed.
    Writable(f.model).gradeRules[0] = QStringLiteral("书法_2-1.s^s");   // pairs of a subject without lessons
    Writable(f.model).settings.maxAuto = 2;
    CRandom rng(3);
    EXPECT_FALSE(RunAutoScheduling(f.model, rng));
    EXPECT_EQ(f.prompts.shown.last().text, SchedulingTexts::DoublePeriodFailed);
    // The failed run reloaded the class from its stored rows, so every cell is empty and the state
    // is clean.
    EXPECT_EQ(f.model.GetDirtyState(), DirtyState::Clean);
    for (int p = 1; p <= 7; ++p)
        for (int d = 1; d <= 5; ++d)
            EXPECT_TRUE(f.model.Cell(p, d).isEmpty());

    // An edit by hand sets the state to CellEdited by itself.
    f.model.SetCellByHand(1, 1, QStringLiteral("语文_张三"));
    EXPECT_EQ(f.model.GetDirtyState(), DirtyState::CellEdited);
    ASSERT_TRUE(f.model.SaveOrDiscardChanges(false));
    // In grade scope, a unified placement sets the state to Placed without any other step.
    f.model.EnterGradeScope();
    f.model.MarkUnifiedCells(2, 2, QStringLiteral("班会"));
    EXPECT_EQ(f.model.GetDirtyState(), DirtyState::Placed);
}

TEST(ModelBridge, ReportLeavesTheUnsavedWeekOnShow)
{
    ModelFixture f;
    InstallPlantedGrade(f);
    ASSERT_TRUE(f.start());
    f.model.EnterClassScope();
    // An unsaved placed cell; writing the report must neither prompt, save nor discard it.
    WritableCell(f.model, 1, 1) = QStringLiteral("语文_师甲000");
    ModelTestAccess::SetDirty(f.model, DirtyState::Placed);
    const QString path = WriteModelComplianceReport(f.model, f.temp.dir.path());
    ASSERT_FALSE(path.isEmpty());
    EXPECT_TRUE(f.prompts.shown.isEmpty());
    EXPECT_EQ(f.model.GetDirtyState(), DirtyState::Placed);
    EXPECT_EQ(f.model.Cell(1, 1), QStringLiteral("语文_师甲000"));
    // The stored row is still empty, so the report wrote nothing back.
    EXPECT_TRUE(f.day(0, 1).isEmpty());
    // A folder that does not exist makes the report fail with an empty path and exactly one
    // message.
    EXPECT_TRUE(WriteModelComplianceReport(f.model, f.temp.dir.filePath(QStringLiteral("missing"))).isEmpty());
    ASSERT_EQ(f.prompts.shown.size(), 1);
    EXPECT_TRUE(f.prompts.shown[0].text.startsWith(QStringLiteral("无法写入合规检查报告文件")));
}

// The teacher run starts from the stored week: an unsaved teacher week is asked for first.
TEST(ModelBridge, ATeacherRunAsksToSaveTheUnsavedTeacherWeekFirst)
{
    ModelFixture f;
    InstallPlantedGrade(f);
    f.addTeacher(QStringLiteral("师甲000"), QStringLiteral("(1) 高^1.1>语文_6  (2) 高^1.2>语文_6"));
    ASSERT_TRUE(f.start());
    Writable(f.model).viewMode = ::ViewMode::Teacher;
    Writable(f.model).shownWeek = WeekKind::Teacher;
    Writable(f.model).currentTeacher = QStringLiteral("师甲000");
    // The save callback counts calls, so the test can see the run saved the teacher week once
    // after asking.
    ScriptedTeacherWeek week;
    int saved = 0;
    week.save = [&] { ++saved; return true; };
    f.model.SetTeacherWeek(&week);
    ModelTestAccess::SetDirty(f.model, DirtyState::Placed);
    f.prompts.defaultAnswer = true;
    CRandom rng(5);
    RunAutoScheduling(f.model, rng);
    ASSERT_FALSE(f.prompts.shown.isEmpty());
    EXPECT_EQ(f.prompts.shown.first().text, ViewTexts::SaveChangesQuestion);
    EXPECT_EQ(saved, 1);
}

TEST(ModelBridge, TeacherRunFillsTheTeacherWeekFromTheViewsOwnWeek)
{
    ModelFixture f;
    InstallPlantedGrade(f);
    f.addTeacher(QStringLiteral("师甲000"), QStringLiteral("(1) 高^1.1>语文_6  (2) 高^1.2>语文_6"));
    ASSERT_TRUE(f.start());
    Writable(f.model).viewMode = ::ViewMode::Teacher;
    Writable(f.model).currentTeacher = QStringLiteral("师甲000");
    int refreshed = 0;
    ScriptedTeacherWeek week;
    // The refresh callback plays the teacher week reloading the view: it clears the grid and
    // places one lesson at period 7 on Friday. The run then has to end with six lessons for each
    // of the teacher's two classes.
    week.refresh = [&] {
        ++refreshed;
        FillWeek(Writable(f.model).cellGrid, QString());
        WritableCell(f.model, 7, 5) = QStringLiteral("高^1.1>语文");
    };
    f.model.SetTeacherWeek(&week);
    CRandom rng(5);
    ASSERT_TRUE(RunAutoScheduling(f.model, rng));
    // The run reloads the teacher week exactly once before placing.
    EXPECT_EQ(refreshed, 1);
    EXPECT_EQ(f.model.GetDirtyState(), DirtyState::Placed);
    EXPECT_EQ(f.model.State().checkMode, 0);
    int first = 0, second = 0;
    for (int p = 1; p <= 7; ++p)
        for (int d = 1; d <= 5; ++d) {
            first += f.model.Cell(p, d) == QStringLiteral("高^1.1>语文") ? 1 : 0;
            second += f.model.Cell(p, d) == QStringLiteral("高^1.2>语文") ? 1 : 0;
        }
    EXPECT_EQ(first, 6);
    EXPECT_EQ(second, 6);
    // A teacher run leaves the stored rows untouched and the result unsaved.
    EXPECT_EQ(f.storedLessons(0, 21), 0);
}
