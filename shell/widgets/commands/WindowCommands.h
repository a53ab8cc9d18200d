#pragma once

class CCourseApp;
class CMainFrame;
class IPrompts;
class QMenu;

// The main window's own commands outside the areas: the pop-up menus of the status panes,
// the small-grid synchronisation and exit.
class CWindowCommands {
public:
    CWindowCommands(CMainFrame& frame, CCourseApp& app, IPrompts& prompts)
        : m_frame(frame), m_app(app), m_prompts(prompts) {}

    // Runs after the areas' Connect: the pop-up menus hold their actions.
    void Connect();

    // Pane 3: the data-maintenance menu once the demonstration data were cleared.
    void DataPane();
    void ToggleSmallGridSync();

private:
    CMainFrame& m_frame;
    CCourseApp& m_app;
    IPrompts& m_prompts;
    QMenu* m_mousePopup = nullptr;
    QMenu* m_dataPopup = nullptr;
};
