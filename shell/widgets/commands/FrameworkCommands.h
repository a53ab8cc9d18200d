#pragma once

#include "setup/core/framework/FrameworkHost.h"
#include "shell/core/startup/FirstRunCommands.h"

class CCourseApp;
class CMainFrame;
class IPrompts;

// The school's framework and its teachers: the framework dialog (32771) with the reloads that
// follow it, and the teacher wizard (32790). The first run leads the user through both.
class CFrameworkCommands : public IFirstRunCommands, private IFrameworkFollowUp {
public:
    CFrameworkCommands(CMainFrame& frame, CCourseApp& app, IPrompts& prompts)
        : m_frame(frame), m_app(app), m_prompts(prompts) {}

    // Registers the two commands and offers them to the first run; runs once.
    void Connect();

    void EditFramework() override;
    void AssignTeachers() override;

private:
    void AfterFramework(const FrameworkResults& results, int oldPeriodsPerDay, int oldTotalClasses) override;
    // The wizard with the given options; the view follows what it saved. Returns its change code.
    int runTeacherWizard(bool editable, int preTermMode, bool startAtAssignments);
    void reloadTreesAndPlanList();

    CMainFrame& m_frame;
    CCourseApp& m_app;
    IPrompts& m_prompts;
};
