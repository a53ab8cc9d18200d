#pragma once

class CCourseApp;
class CMainFrame;

// The setup area: the school's own settings reached from the main window; today the switch
// that lets the user rename classes in the left pane.
class CSetupCommands {
public:
    CSetupCommands(CMainFrame& frame, CCourseApp& app) : m_frame(frame), m_app(app) {}

    // Adds the class-name switch to the system menu and registers the area's handlers; runs once.
    void Connect();

    // "允许自命名班级名": switching it on needs the edit permission.
    void ToggleClassNameEditing();

private:
    CMainFrame& m_frame;
    CCourseApp& m_app;
};
