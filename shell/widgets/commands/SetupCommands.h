#pragma once

#include "shell/widgets/DesktopOpen.h"

#include <QString>

#include <functional>

class CCourseApp;
class CMainFrame;
class IPrompts;

// The setup area: the school's own settings reached from the main window: class names, rooms,
// the teachers' contact data and the help page.
class CSetupCommands {
public:
    CSetupCommands(CMainFrame& frame, CCourseApp& app, IPrompts& prompts)
        : m_frame(frame), m_app(app), m_prompts(prompts) {}

    // Adds the class-name switch to the system menu and registers the area's handlers; runs once.
    void Connect();

    // "允许自命名班级名": switching it on needs the edit permission.
    void ToggleClassNameEditing();
    // "恢复原始班级名": after Yes, every grade's custom names and ExClass.txt are removed.
    void RestoreDefaultClassNames();
    // "帮助文档": the help page in the desktop's browser; a missing page says so, and so does a
    // page that nothing could open, naming where it is.
    void OpenHelp();
    // "教室 编号": the room list; a confirmed change marks the run as changed.
    void EditRooms();
    // The view's head-teacher button: the teachers' contact data, starting at the shown
    // teacher or the shown class's head teacher.
    void EditTeacherExtraData();

    // Opens the help page and the room list's export; the desktop's program unless a test
    // replaces it.
    std::function<bool(const QString&)> m_open = OpenWithDesktop;

private:
    CMainFrame& m_frame;
    CCourseApp& m_app;
    IPrompts& m_prompts;
};
