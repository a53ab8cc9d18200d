/*
 * Runs the view model on the demo school loaded into the fixture database before start(). The
 * tests check that class offsets follow seven periods a day and that selecting from the tree loads
 * a class, its plan and its head teacher. They also check that a grade-wide arrangement saved in
 * edit mode reaches each class of that grade and no other.
 */
#include "tests/support/ModelFixture.h"
#include "tests/support/ModelTestAccess.h"

#include "platform/core/TextFile.h"

#include <gtest/gtest.h>

namespace {
struct DemoSchool : ModelFixture {
    DemoSchool()
    {
        EXPECT_TRUE(LoadDemoSchool(db()));
        EXPECT_TRUE(start());
    }
};
} // namespace

TEST(DemoSchool, AddressesAndLoadsTheClasses)
{
    DemoSchool f;
    CCourseModel& m = f.model;
    ASSERT_EQ(m.State().periodsPerDay, 7);
    // Each class takes seven timetable rows.
    EXPECT_EQ(m.State().totalClassCount, TimetableRows::Count(f.db()) / 7);
    // 初^一 has four classes: 初^二.2 starts at row (4 + 1) * 7.
    EXPECT_EQ(m.GetRecordOffsetOf(QStringLiteral("初^二.2")), 35);
    m.SelectClassFromTree(QStringLiteral("初^二"), 1);
    EXPECT_EQ(m.State().recordOffset, 35);
    EXPECT_EQ(m.GetShownClassOrdinal(), 6);
    EXPECT_EQ(m.GetClassPlainName(6), QStringLiteral("初^二.2"));
    EXPECT_GT(m.State().planList.count(), 2);
    EXPECT_EQ(m.State().planList.lines[2], QStringLiteral("数学_5=吴磊"));

    m.SelectClassFromTree(QStringLiteral("初^二"), 0);
    EXPECT_EQ(m.State().headTeacherText, QStringLiteral("班主任： 李秀英"));

    // Every class of the school loads from its own rows.
    for (int k = 1; k <= m.State().totalClassCount; ++k) {
        // Class k starts at row (k - 1) * 7.
        ASSERT_TRUE(m.LoadClassTimetable((k - 1) * 7));
        EXPECT_EQ(m.GetShownClassOrdinal(), k);
    }
}

TEST(DemoSchool, GradeArrangementReachesEveryClassOfTheGrade)
{
    DemoSchool f;
    CCourseModel& m = f.model;
    // Class index -1 selects the whole grade and switches to grade scope.
    m.SelectClassFromTree(QStringLiteral("初^二"), -1);
    ASSERT_EQ(m.GetScopeLevel(), ScopeLevel::Grade);
    Writable(m).editMode = 1;
    m.MarkUnifiedCells(7, 5, QStringLiteral("班会"));
    ModelTestAccess::SetDirty(m, DirtyState::Placed);
    ASSERT_TRUE(m.SaveOrDiscardChanges(true));
    for (int c = 0; c < 4; ++c) {
        // 初^二's four classes start at row 28, and +6 is the same row within each class.
        EXPECT_EQ(f.day(28 + c * 7 + 6, 5), QStringLiteral("班会(年)")) << c;
    }
    // Row 6 is that row in 初^一.1, outside the grade.
    EXPECT_NE(f.day(6, 5), QStringLiteral("班会(年)"));
    // The class rows still name their class after the save.
    EXPECT_EQ(f.memo(35), QStringLiteral("初^二.2"));
}
