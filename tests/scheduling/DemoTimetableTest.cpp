/*
 * Loads the demo school into a test model and builds the school rules and stored timetable from
 * it. It then requires every one of the 11 classes to have no findings, and the timetable rows to
 * hold the expected number of non-empty day cells.
 */
#include "tests/support/ModelFixture.h"

#include "platform/core/TextFile.h"
#include "scheduling/core/ComplianceReport.h"
#include "view/core/ModelBridge.h"

#include <gtest/gtest.h>

using namespace sched;

// The shipped school comes with a complete week that its own rules accept.
TEST(DemoTimetable, ShippedWeekIsCompleteAndPassesTheComplianceCheck)
{
    ModelFixture f;
    ASSERT_TRUE(LoadDemoSchool(f.db()));
    ASSERT_TRUE(f.start());

    const SchoolData school = SchoolFromModel(f.model);
    const StoredTimetable stored = StoredTimetable::Load(f.db(), f.model.State().totalClassCount, f.model.State().periodsPerDay);
    const QList<int> all = ReportOrdinals(school, 0, 0, 0);
    ASSERT_EQ(all.size(), 11);
    for (int ordinal : all) {
        EXPECT_EQ(BuildClassFindings(school, stored, ordinal), QString()) << ordinal;
    }

    int lessons = 0;
    for (const TimetableRow& row : TimetableRows::ReadAll(f.db()))
        for (const QString& d : row.day)
            lessons += d.isEmpty() ? 0 : 1;
    EXPECT_EQ(lessons, 4 * 31 + 4 * 32 + 3 * 32);
}
