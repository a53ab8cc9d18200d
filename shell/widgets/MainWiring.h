#pragma once

#include "platform/core/Random.h"
#include "shell/widgets/TreeViewBinding.h"

#include <QObject>
#include <QString>

class CCourseApp;
class CMainFrame;
class IProfile;
class IPrompts;
class QMenu;

// Ties the main window's three panes to each other and to the frame: the start-up order of
// the panes, the frame's hooks, and the commands that act on the timetable view. The frame
// owns one for the whole run.
class CMainWiring : public QObject {
    Q_OBJECT
public:
    CMainWiring(CMainFrame& frame, CCourseApp& app, IProfile& profile, IPrompts& prompts);

    // The panes' first showing: the view registers with the frame, loads and shows the first
    // class and sets up the status panes; then the right pane; then the left pane gets its
    // folder and the binding to the view's model. Runs once.
    void Start();
    bool IsStarted() const { return m_started; }

    CTreeViewBinding& Binding() { return m_binding; }
    CRandom& Random() { return m_random; }

    // A command of the toolbar, the drop-down lists or the status panes. FALSE for commands
    // handled elsewhere or not available in this state.
    bool Execute(int commandId);

    // "进入/退出课表编辑": switching on always asks for the edit password, also over a
    // permission granted earlier; switching off offers to save.
    void ToggleEditMode();
    // "开学之前排课" (TRUE) or "日常课表管理" after the edit password.
    void SwitchPreTermMode(bool preTerm);
    // "保存更新" after its question, and "放弃保存" without one.
    void SaveChanges();
    void DiscardChanges();

    // "开始自动排课": in the class or teacher view, edit mode, pre-term only. FALSE when the
    // command is not available or the run did not complete.
    bool RunAutoScheduling();
    void ShowDisplayOption(int option);
    void ToggleMarkers();
    void WriteComplianceReport();
    // "允许自命名班级名": switching it on needs the edit permission.
    void ToggleClassNameEditing();

    // The balloon tip of the view: -1 at the pointer, 0 to 3 at the current cell in that colour.
    void ShowInfoTip(const QString& text, int position);

private:
    void addDropDownCommands();
    void showModePopup();
    void repaintAfterRun();

    CMainFrame& m_frame;
    CCourseApp& m_app;
    IProfile& m_profile;
    IPrompts& m_prompts;
    CTreeViewBinding m_binding;
    CRandom m_random;
    QMenu* m_modePopup = nullptr;
    bool m_started = false;
};
