#pragma once

#include "setup/core/framework/FrameworkHost.h"

#include <QList>
#include <QStringList>

#include <functional>
#include <optional>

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

// The framework command over the timetable model: one change of the school's data, which asks
// about an unsaved week before the dialog opens; after the dialog's OK (the timetable rows got the
// new framework in its own transaction, FrameworkRows) the teacher wizard may follow; then the
// model builds what is on show once from the file, and the grid is redrawn where it changed.
class ModelFrameworkFollowUp : public IFrameworkFollowUp {
public:
    // preTermMode: the main window's mode (0 daily management).
    ModelFrameworkFollowUp(CCourseModel& model, IPrompts& prompts, std::function<int()> preTermMode,
                           FrameworkReloads reloads);

    // Runs command (the dialog, FrameworkCommand::Run) as the one change; TRUE when it committed.
    bool Run(const std::function<void()>& command);
    void AfterFramework(const FrameworkResults& results, int oldPeriodsPerDay, int oldTotalClasses) override;

private:
    CCourseModel& m_model;
    IPrompts& m_prompts;
    std::function<int()> m_preTermMode;
    FrameworkReloads m_reloads;
    std::optional<FrameworkResults> m_results;   // the dialog's OK of the command under way
};
