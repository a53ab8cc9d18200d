#pragma once

#include "scheduling/core/PlacementRules.h"
#include "scheduling/core/Scheduler.h"
#include "view/core/ModelModes.h"

#include <memory>

class CCourseModel;
class CRandom;

namespace sched {

// The timetable model's members as the rules read them.
SchoolData SchoolFromModel(const CCourseModel& model);

// One placement or scheduling session on the model: the school and the stored rows are read
// once (the stored rows from the database, then kept in memory), the rules work on the model's
// own weeks in place, and Apply() hands back the run's limits and trial count.
class ModelSession {
public:
    explicit ModelSession(CCourseModel& model);

    CCourseModel& model;
    SchoolData school;
    StoredTimetable stored;
    PlacementRules rules;

    int CheckPlacement(int period, int day, const QString& descriptor);
    int CheckTeacherPlacement(int period, int day, const QString& line, bool testOnly);
    QString DescribeHintCode(int code, bool thisCell);
    // Hands the run's limits and trial count back; keepWeek, when given, becomes the shown week.
    // outcome: what the session did to the week, from which the model tells whether it is unsaved.
    void Apply(const WeekCells* keepWeek = nullptr, WeekOutcome outcome = WeekOutcome::Tested);
};

// The automatic-scheduling command after its display switch: check mode 1 for the run, the
// last kick-out cell cleared, then by view and scope the teacher, the class, the grade or every
// grade. Grade and school runs save each completed class at once. Check mode is 0 afterwards.
// FALSE when the run did not complete (or the user declined).
bool RunAutoScheduling(CCourseModel& model, CRandom& random, const SchedulerHooks& hooks = {});

// The compliance report of the stored timetables of the classes of the model's scope, written to
// folder (the txt folder of the program folder). The week on show, with any unsaved changes, and
// the dirty flag are left as they are. Returns the file path, empty when the file could not be
// written (a message says so).
QString WriteModelComplianceReport(CCourseModel& model, const QString& folder);

} // namespace sched
