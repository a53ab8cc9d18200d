#pragma once

#include "school/store/SettingsRows.h"

#include <QString>

// What the framework dialog needs of the timetable view and the main window. The view
// implements it; tests hand in a fake.
class IFrameworkHost {
public:
    virtual ~IFrameworkHost() = default;
    // The view's framework numbers; totalClasses is the sum of the loaded grades' classes.
    virtual FrameworkNumbers Framework() const = 0;
    // 0 daily management, 1 pre-term scheduling, 2 pre-term during the first-run setup.
    virtual int PreTermMode() const = 0;
    virtual QString DemoMarker() const = 0;
    virtual bool CheckEditPermission() = 0;
    // Called only after the tables were committed: the view takes the new numbers.
    virtual void ApplyFramework(const FrameworkNumbers& numbers) = 0;
};

// What the dialog reports after OK.
struct FrameworkResults {
    bool gradeSubjectsChanged = false;
    int periodLayout = 0;   // 0 unchanged, 1 changed, 2 the periods a day changed
    bool gradesChanged = false;
    bool rowsRebuilt = false;   // the timetable rows were given the new framework with it
    bool operator==(const FrameworkResults&) const = default;
};

// The view's work after the dialog's OK: reload the framework, follow with the teacher wizard,
// resize or re-lay out the timetable rows, reload trees and grid. The view implements it.
class IFrameworkFollowUp {
public:
    virtual ~IFrameworkFollowUp() = default;
    // Before the dialog opens: FALSE keeps it closed (an unsaved week whose save failed).
    virtual bool BeforeFramework() { return true; }
    // oldPeriodsPerDay and oldTotalClasses are the view's values from before the dialog.
    virtual void AfterFramework(const FrameworkResults& results, int oldPeriodsPerDay, int oldTotalClasses) = 0;
};
