#pragma once

#include "setup/core/framework/FrameworkHost.h"
#include "setup/core/framework/PeriodLayout.h"

class CDatabase;
class IPrompts;
class SubjectGradeModel;
class GradeSubjectsModel;

// The steps of the framework dialog's OK, in their order. Three of them can keep the dialog
// open; the table writes, the timetable rows under the new numbers included, run in one
// transaction and the view takes the new numbers only after it committed, so a failure (or a
// kill) leaves the tables and the view as they were.
namespace FrameworkSaveOrder {

constexpr int StayOnTab = -1;       // stay on the tab that is shown
constexpr int SubjectsTab = 0;
constexpr int GradeSubjectsTab = 2;

struct Outcome {
    bool close = false;
    int tab = StayOnTab;            // when staying: the tab to show
    FrameworkResults results;       // when closing
};

Outcome Run(SubjectGradeModel& subjects, const PeriodValues& periods, GradeSubjectsModel& gradeSubjects,
            IFrameworkHost& host, CDatabase& db, IPrompts& prompts);

} // namespace FrameworkSaveOrder
