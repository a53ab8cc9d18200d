/*
 * Builds two pop-up menus out of actions the frame already holds and registers four command
 * handlers with the frame's registry. PopupOf looks each id up through frame.Action and silently
 * skips ids that have no action yet, so Connect must run after those actions exist or the menus
 * come out short. Both menus share the frame's QAction objects and are not copies. Each handler
 * therefore calls ApplyCommandStates or RefreshCommandStates, so the shared actions show current
 * states when a menu opens or a switch flips.
 */
#include "shell/widgets/commands/WindowCommands.h"

#include "shell/core/CourseApp.h"
#include "shell/core/frame/CommandIds.h"
#include "shell/widgets/MainFrame.h"
#include "shell/widgets/PropertyView.h"
#include "shell/widgets/commands/CommandRegistry.h"
#include "shell/widgets/commands/CommandTexts.h"

#include <QAction>
#include <QCursor>
#include <QMenu>

namespace {

// Subtracted from the cursor position, so the menu opens above and to the left of it. A cursor at
// (500, 600) puts the mouse menu at (440, 490) and the data menu at (440, 460).
const QPoint MousePopupOffset(60, 110);
const QPoint DataPopupOffset(60, 140);

// The frame is the menu's Qt parent and deletes it. The actions are added by pointer, so their
// enabled state and handlers stay those of the frame's own actions.
QMenu* PopupOf(CMainFrame& frame, std::initializer_list<int> ids)
{
    auto* menu = new QMenu(&frame);
    for (int id : ids)
        if (QAction* action = frame.Action(id))
            menu->addAction(action);
    return menu;
}

} // namespace

void CWindowCommands::Connect()
{
    // After RoomsFollowDrag, the mouse-mode actions come in descending order: first + 2, then
    // first + 1, then first.
    m_mousePopup = PopupOf(m_frame, {CommandId::RoomsFollowDrag, CommandId::MouseModeFirst + 2,
                                     CommandId::MouseModeFirst + 1, CommandId::MouseModeFirst});
    m_dataPopup = PopupOf(m_frame, {CommandId::Backup, CommandId::Restore, CommandId::AutoBackup,
                                    CommandId::RestoreAuto, CommandId::DeleteTimetable});
    m_frame.Commands().Register({
        {CommandId::PaneMouseMode, [this] {
             // Brings the shared actions' states up to date before the menu shows them.
             m_frame.ApplyCommandStates();
             m_mousePopup->popup(QCursor::pos() - MousePopupOffset);
         }},
        {CommandId::PaneDemoData, [this] { DataPane(); }},
        {CommandId::SmallGridSync, [this] { ToggleSmallGridSync(); }},
        // The close request runs the close sequence, as the window's own close button does.
        {CommandId::Exit, [this] { m_frame.close(); }},
    });
}

void CWindowCommands::DataPane()
{
    // While the app's DemoMarker text is empty, the pane does nothing and no menu appears.
    if (m_app.DemoMarker().isEmpty())
        return;
    m_frame.ApplyCommandStates();
    m_dataPopup->popup(QCursor::pos() - DataPopupOffset);
}

void CWindowCommands::ToggleSmallGridSync()
{
    m_frame.RightPane()->ToggleSynchronising();
    // The switch's state lives in the right pane, so the command states are refreshed after it
    // flips.
    m_frame.RefreshCommandStates();
}
