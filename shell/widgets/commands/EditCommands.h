#pragma once

class CMainFrame;
class IPrompts;
class QMenu;

// The edit area: edit mode, the pre-term and daily modes with the mode pane's pop-up menu, and
// saving or discarding the shown week.
class CEditCommands {
public:
    CEditCommands(CMainFrame& frame, IPrompts& prompts) : m_frame(frame), m_prompts(prompts) {}

    // Adds the mode commands to the system menu and registers the area's handlers; runs once.
    void Connect();

    // "进入/退出课表编辑": switching on always asks for the edit password, also over a
    // permission granted earlier; switching off offers to save.
    void ToggleEditMode();
    // "开学之前排课" (TRUE) or "日常课表管理" after the edit password.
    void SwitchPreTermMode(bool preTerm);
    // "保存更新" after its question, and "放弃保存" without one.
    void SaveChanges();
    void DiscardChanges();
    // "鼠标单击排课", "鼠标双击排课", "鼠标双击后拖拽": the view's mouse mode, shown in its pane.
    void SetMouseMode(int mode);
    // "教室一起拖拽".
    void ToggleRoomsFollowDrag();

private:
    void showModePopup();

    CMainFrame& m_frame;
    IPrompts& m_prompts;
    QMenu* m_modePopup = nullptr;
};
