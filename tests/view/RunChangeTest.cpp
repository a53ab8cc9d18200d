#include "tests/support/ModelTestAccess.h"
#include "tests/support/PlantedModel.h"

#include "scheduling/core/SchedulingTexts.h"
#include "view/core/ModelBridge.h"

#include <gtest/gtest.h>

using namespace sched;

// "清除重排" clears the week the run works on, not the stored rows: until the new week is saved
// the stored timetable is as it was, and the close has no change of the run to undo.
TEST(RunChange, ClearingAScheduledClassChangesNothingStoredUntilTheSave)
{
    ModelFixture f;
    InstallPlantedGrade(f);
    ASSERT_TRUE(f.start());
    Writable(f.model).scopeLevel = ScopeLevel::Grade;
    f.prompts.defaultAnswer = true;
    CRandom rng(9);
    ASSERT_TRUE(RunAutoScheduling(f.model, rng));
    ASSERT_GT(f.storedLessons(0, 7), 0);
    f.model.ForgetChangesOfRun();
    ASSERT_FALSE(f.model.ChangedInRun());

    f.model.ShowClass(1);
    f.prompts.shown.clear();
    RunAutoScheduling(f.model, rng);
    ASSERT_FALSE(f.prompts.shown.isEmpty());
    EXPECT_EQ(f.prompts.shown.first().text, SchedulingTexts::ClassCompleteQuestion);
    const int stored = f.storedLessons(0, 7);
    EXPECT_GT(stored, 0);
    EXPECT_FALSE(f.model.ChangedInRun());
    EXPECT_EQ(f.model.GetDirtyState(), DirtyState::Placed);
    ASSERT_TRUE(f.model.SaveOrDiscardChanges(true));
    EXPECT_TRUE(f.model.ChangedInRun());
}

TEST(RunChange, EveryCommittedRowWriteCountsUntilTheFlagIsCleared)
{
    ModelFixture f;
    InstallPlantedGrade(f);
    ASSERT_TRUE(f.start());
    f.model.ForgetChangesOfRun();
    EXPECT_FALSE(f.model.ChangedInRun());
    TimetableRows::WriteDay(f.db(), TimetableRows::Ids(f.db()).at(0), 1, QStringLiteral("语文"));
    EXPECT_TRUE(f.model.ChangedInRun());
    // Clearing the flag (as the clearing of the demonstration data does before its close) wins.
    f.model.ForgetChangesOfRun();
    EXPECT_FALSE(f.model.ChangedInRun());

    // A write rolled back with its caller's transaction changed nothing.
    {
        DbTransaction tx(f.db());
        TimetableRows::WriteDay(f.db(), TimetableRows::Ids(f.db()).at(0), 2, QStringLiteral("数学"));
    }
    EXPECT_FALSE(f.model.ChangedInRun());
}

// After a run that ends on a class of another grade, the choosers name that grade, so the
// tree, the plan list and the next pick agree with the grid.
TEST(RunChange, ShownClassOfAnotherGradeMovesTheChoosers)
{
    ModelFixture f;
    f.setPeriods(4, 3, 0, 0);
    f.addGrades({{QStringLiteral("初^一"), 2, QString(), QString()},
                 {QStringLiteral("初^三"), 3, QString(), QString()},
                 {QStringLiteral("高^一"), 2, QString(), QString()}});
    f.addSubjects({QStringLiteral("语文")});
    f.addBlankRows(7 * 7);
    ASSERT_TRUE(f.start());
    ASSERT_EQ(f.model.State().gradeChooser.text(), QStringLiteral("一"));

    f.model.ShowClass(5);
    EXPECT_EQ(f.model.CurrentGradeKey(), QStringLiteral("初^三"));
    EXPECT_EQ(f.model.State().classChooser.current, 2);
    EXPECT_EQ(f.model.GetShownClassOrdinal(), 5);

    f.model.ShowClass(7);
    EXPECT_EQ(f.model.State().departmentChooser.text(), QStringLiteral("高"));
    EXPECT_EQ(f.model.CurrentGradeKey(), QStringLiteral("高^一"));
    EXPECT_EQ(f.model.GetShownClassOrdinal(), 7);
}
