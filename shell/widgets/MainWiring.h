#pragma once

#include "platform/core/Random.h"
#include "shell/widgets/TreeViewBinding.h"
#include "shell/widgets/commands/DataCommands.h"
#include "shell/widgets/commands/EditCommands.h"
#include "shell/widgets/commands/FrameworkCommands.h"
#include "shell/widgets/commands/OutputCommands.h"
#include "shell/widgets/commands/SchedulingCommands.h"
#include "shell/widgets/commands/SetupCommands.h"
#include "shell/widgets/commands/WindowCommands.h"

#include <QObject>
#include <QString>

class CCourseApp;
class CMainFrame;
class IProfile;
class IPrompts;

// Ties the main window's three panes to each other and to the frame: the start-up order of
// the panes, the frame's hooks, and the command handlers of every area. A child of the frame,
// made once the window is shown.
class CMainWiring : public QObject {
    Q_OBJECT
public:
    CMainWiring(CMainFrame& frame, CCourseApp& app, IProfile& profile, IPrompts& prompts);

    // The panes' first showing: the view registers with the frame, loads and shows the first
    // class and sets up the status panes; then the right pane; then the left pane gets its
    // folder and the binding to the view's model; then every area connects its commands.
    // Runs once.
    void Start();
    bool IsStarted() const { return m_started; }

    CTreeViewBinding& Binding() { return m_binding; }
    CRandom& Random() { return m_random; }

    CEditCommands& Edit() { return m_edit; }
    CSchedulingCommands& Scheduling() { return m_scheduling; }
    CDataCommands& Data() { return m_data; }
    COutputCommands& Output() { return m_output; }
    CSetupCommands& Setup() { return m_setup; }
    CFrameworkCommands& Framework() { return m_framework; }
    CWindowCommands& Window() { return m_window; }

    // The balloon tip of the view: -1 at the pointer, 0 to 3 at the current cell in that colour.
    void ShowInfoTip(const QString& text, int position);

private:
    CMainFrame& m_frame;
    CCourseApp& m_app;
    IProfile& m_profile;
    IPrompts& m_prompts;
    CTreeViewBinding m_binding;
    CRandom m_random;
    CEditCommands m_edit;
    CSchedulingCommands m_scheduling;
    CDataCommands m_data;
    COutputCommands m_output;
    CSetupCommands m_setup;
    CFrameworkCommands m_framework;
    CWindowCommands m_window;
    bool m_started = false;
};
