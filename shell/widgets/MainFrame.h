#pragma once

#include "platform/core/ProfileValues.h"
#include "view/core/IShellView.h"
#include "shell/core/frame/CommandStates.h"
#include "shell/widgets/commands/CommandRegistry.h"
#include "view/core/IShellView.h"
#include "view/core/ViewHost.h"

#include <QHash>
#include <QMainWindow>

#include <array>
#include <functional>

class CCourseApp;
struct MenuItem;
class CCourseView;
class CPppView;
class CPropertyView;
class IPrompts;
class IProfile;
class QLabel;
class QMenu;
class QSplitter;
class QToolButton;
class StatusPane;

// The main window: toolbar with four drop-down buttons, status bar with its panes, and the
// three columns (left pane, timetable view, right pane).
class CMainFrame : public QMainWindow, public IViewHost {
    Q_OBJECT
public:
    CMainFrame(CCourseApp& app, IProfile& profile, IPrompts& prompts, QWidget* parent = nullptr);
    ~CMainFrame() override;

    // IViewHost
    bool CheckEditPermission() override;
    void ShowPromptText(const QString& text, int mode) override;
    int PreTermMode() const override { return m_preTermMode; }

    void SetPreTermMode(int mode) { m_preTermMode = mode; }
    int& PreTermModeRef() { return m_preTermMode; }
    bool AutoBackup() const { return m_autoBackup; }
    void SetAutoBackup(bool on) { m_autoBackup = on; }
    bool m_classNameEditing = false;

    // The view registers itself at its first showing; from then on the columns follow the width.
    void SetShellView(IShellView* view);
    void InitStatusPanes();
    // Status panes 1 and 2 after the pre-term mode changed.
    void ShowPreTermMode();
    // The edit-password dialog, asked whatever the edit mode; TRUE when it ended with OK.
    bool AskEditPassword();
    void ShowMouseModeText(int mode);

    // Closes without the close sequence (after a restore).
    void CloseDirectly();

    // Hooks the later subsystems fill: the hint window, the left pane's pending names, the
    // view's display values at close, and the password question (tests replace it).
    std::function<void(const QString&)> m_showHint;
    std::function<void()> m_saveTreeNames;
    std::function<ProfileValues()> m_viewValues;
    std::function<bool()> m_askPassword;
    // The state the command states are computed from; the view fills what it knows.
    std::function<UiState()> m_uiState;

    // Enables and checks the commands from the current state, and puts the view in the mouse
    // mode that daily management forces; runs before every menu opens.
    void ApplyCommandStates();
    // The same after a command or a change of the shown week.
    void RefreshCommandStates();
    UiState CurrentUiState() const;

    // Every command's action and handler; the areas register their handlers here.
    CCommandRegistry& Commands() { return m_commands; }
    IPrompts& Prompts() const { return m_prompts; }
    QAction* Action(int commandId) const { return m_commands.Action(commandId); }
    QMenu* DropDownMenu(int index) const { return m_menus[size_t(index)]; }
    QToolButton* DropDownButton(int index) const { return m_dropButtons[size_t(index)]; }
    StatusPane* Pane(int commandId) const { return m_panes.value(commandId); }
    QLabel* PromptPane() const { return m_promptPane; }
    QSplitter* Splitter() const { return m_splitter; }
    CPppView* LeftPane() const { return m_pppView; }
    CCourseView* CourseView() const { return m_courseView; }
    CPropertyView* RightPane() const { return m_propertyView; }

signals:
    // A toolbar command or a double-clicked status pane; the frame passes it to its handler
    // and then refreshes the command states.
    void commandTriggered(int commandId);
    // Daily management switched the view's mouse mode to this value.
    void mouseModeForced(int mode);
    // Whether the left pane may switch tabs (nothing unsaved).
    void tabSwitchingAllowed(bool allowed);

protected:
    void closeEvent(QCloseEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;

private:
    void createToolBar();
    void createStatusBar();
    void createColumns();
    QAction* addCommand(int id, const QString& text, const QString& tip);
    QAction* addItem(const MenuItem& item);
    void applyColumnWidths();

    CCourseApp& m_app;
    IProfile& m_profile;
    IPrompts& m_prompts;
    IShellView* m_shellView = nullptr;
    int m_preTermMode = 0;
    bool m_autoBackup = false;
    bool m_closingDirectly = false;
    bool m_closed = false;

    CCommandRegistry m_commands{this};
    std::array<QMenu*, 4> m_menus{};
    std::array<QToolButton*, 4> m_dropButtons{};
    QHash<int, StatusPane*> m_panes;
    QLabel* m_promptPane = nullptr;
    QSplitter* m_splitter = nullptr;
    CPppView* m_pppView = nullptr;
    CCourseView* m_courseView = nullptr;
    CPropertyView* m_propertyView = nullptr;
};
