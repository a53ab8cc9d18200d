#pragma once

#include "setup/core/framework/FrameworkHost.h"

#include <QList>
#include <QStringList>

#include <functional>

class CCourseModel;
class IPrompts;

// The window's share of the work after the framework dialog; any may be empty.
struct FrameworkReloads {
    // The teacher wizard, opened at the class assignments.
    std::function<void()> runTeacherWizard;
    // Lays the grid out again when the period layout changed, redraws the timetable and
    // rebuilds the right pane's small grids.
    std::function<void(bool layoutChanged)> redraw;
};

// What the view does after the framework dialog's OK, over the timetable model: reload, follow
// with the teacher wizard, rebuild what is on show and redraw. The timetable rows got the new framework in the
// dialog's transaction (FrameworkRows); the command runs as one change of the school's data, which
// asks about an unsaved week before the dialog opens.
class ModelFrameworkFollowUp : public IFrameworkFollowUp {
public:
    // preTermMode: the main window's mode (0 daily management).
    ModelFrameworkFollowUp(CCourseModel& model, IPrompts& prompts, std::function<int()> preTermMode,
                           FrameworkReloads reloads);

    void AfterFramework(const FrameworkResults& results, int oldPeriodsPerDay, int oldTotalClasses) override;

private:
    CCourseModel& m_model;
    IPrompts& m_prompts;
    std::function<int()> m_preTermMode;
    FrameworkReloads m_reloads;
};
