#pragma once

class CMainFrame;
class QMenu;

// The main window's own commands outside the areas: the mouse pane's pop-up menu, the
// small-grid synchronisation and exit.
class CWindowCommands {
public:
    explicit CWindowCommands(CMainFrame& frame) : m_frame(frame) {}

    // Runs after the areas' Connect: the pop-up menus hold their actions.
    void Connect();

    void ToggleSmallGridSync();

private:
    CMainFrame& m_frame;
    QMenu* m_mousePopup = nullptr;
};
