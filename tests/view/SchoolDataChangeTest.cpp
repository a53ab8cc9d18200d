#include "tests/support/ModelFixture.h"
#include "tests/support/ModelTestAccess.h"

#include "view/core/ViewTexts.h"

#include <gtest/gtest.h>

namespace {

// Two classes of 4 + 3 periods, class 1 on show with an unsaved edit.
struct ChangeSchool : ModelFixture {
    ChangeSchool()
    {
        setPeriods(4, 3, 0, 0);
        addGrades({{QStringLiteral("初^一"), 2, QString(), QString()}});
        addSubjects({QStringLiteral("语文")});
        addBlankRows(14);
        EXPECT_TRUE(start());
        EXPECT_TRUE(model.LoadClassTimetable(-1));
        ModelTestAccess::SetDirty(model, DirtyState::CellEdited);
    }
    // Monday of the first row: period 1 of class 1.
    void writeMonday(const QString& text) { TimetableRows::WriteDay(db(), TimetableRows::Ids(db()).at(0), 1, text); }
    QString storedMonday() { return TimetableRows::ReadAll(db()).at(0).day[0]; }
};

TEST(SchoolDataChange, AFailedWriteLeavesNothingAndTheRunUnchanged)
{
    ChangeSchool s;
    s.prompts.answers = {false};   // the unsaved week: not saved
    EXPECT_FALSE(s.model.ChangeSchoolData(
        [&]() -> bool {
            s.writeMonday(QStringLiteral("语文"));
            throw DbError(QStringLiteral("磁盘已满"));
        },
        {true, CCourseModel::Rebuild::Week}));
    ASSERT_EQ(s.prompts.shown.size(), 2);
    EXPECT_EQ(s.prompts.shown[0].text, ViewTexts::SaveChangesQuestion);
    EXPECT_EQ(s.prompts.shown[1].text, ViewTexts::DataChangeFailed + QStringLiteral("磁盘已满"));
    EXPECT_EQ(s.storedMonday(), QString());
    EXPECT_FALSE(s.model.ChangedInRun());
}

TEST(SchoolDataChange, AWriteIsAskedForFirstCommittedAndShown)
{
    ChangeSchool s;
    // A chosen save that fails: the write never runs.
    s.prompts.answers = {true};
    s.db().setWriteHook([](const QString&) { throw DbError(QStringLiteral("只读")); });
    bool ran = false;
    EXPECT_FALSE(s.model.ChangeSchoolData([&] { return ran = true; }));
    s.db().setWriteHook({});
    EXPECT_FALSE(ran);
    EXPECT_TRUE(s.model.IsDirty());

    // 否 to the question: the write is committed, the run changed, the week is read again.
    s.prompts.answers = {false};
    EXPECT_TRUE(s.model.ChangeSchoolData([&] { s.writeMonday(QStringLiteral("语文")); return true; },
                                         {true, CCourseModel::Rebuild::Week}));
    EXPECT_EQ(s.storedMonday(), QStringLiteral("语文"));
    EXPECT_TRUE(s.model.ChangedInRun());
    EXPECT_FALSE(s.model.IsDirty());
    EXPECT_EQ(s.model.Cell(1, 1), QStringLiteral("语文"));

    // Clearing the demonstration data forgets the run's changes before the close.
    s.model.ForgetChangesOfRun();
    EXPECT_FALSE(s.model.ChangedInRun());
}

} // namespace
