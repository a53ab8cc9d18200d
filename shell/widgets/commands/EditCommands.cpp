/*
 * Carries out the edit area's commands on the main frame and its course view. Connect registers
 * the handlers and builds the mode pane's pop-up from the frame's daily and pre-term actions. The
 * mouse-mode and drag commands change the model and then refresh the command states. Saving and
 * discarding recompute the command states themselves before acting.
 */
#include "shell/widgets/commands/EditCommands.h"

#include "platform/core/Prompts.h"
#include "shell/core/ShellTexts.h"
#include "shell/core/frame/CommandIds.h"
#include "shell/core/frame/CommandStates.h"
#include "shell/widgets/MainFrame.h"
#include "shell/widgets/commands/CommandRegistry.h"
#include "shell/widgets/commands/CommandTexts.h"
#include "view/widgets/CourseView.h"

#include <QCursor>
#include <QMenu>

namespace {
// The mode pop-up opens 60 pixels left of and 70 pixels above the cursor.
const QPoint ModePopupOffset(60, 70);
} // namespace

void CEditCommands::Connect()
{
    // The action is made checkable so that the registry's Apply sets its check mark.
    m_frame.Action(CommandId::EditMode)->setCheckable(true);
    QAction* preTerm = m_frame.Action(CommandId::PreTerm);
    QAction* daily = m_frame.Action(CommandId::Daily);
    // Double-clicking the mode pane offers the same two commands.
    m_modePopup = new QMenu(&m_frame);
    m_modePopup->addAction(daily);
    m_modePopup->addAction(preTerm);

    m_frame.Commands().Register({
        {CommandId::EditMode, [this] { ToggleEditMode(); }},
        {CommandId::PreTerm, [this] { SwitchPreTermMode(true); }},
        {CommandId::Daily, [this] { SwitchPreTermMode(false); }},
        {CommandId::PaneMode, [this] { showModePopup(); }},
        {CommandId::Save, [this] { SaveChanges(); }},
        {CommandId::Discard, [this] { DiscardChanges(); }},
        {CommandId::RoomsFollowDrag, [this] { ToggleRoomsFollowDrag(); }},
    });
    // Mouse-mode ids run consecutively from MouseModeFirst. i is captured by value, so
    // MouseModeFirst + 2 calls SetMouseMode(2).
    for (int i = 0; i < CommandId::MouseModeCount; ++i)
        m_frame.Commands().Register({{CommandId::MouseModeFirst + i, [this, i] { SetMouseMode(i); }}});
}

void CEditCommands::SetMouseMode(int mode)
{
    m_frame.CourseView()->Model().SetMouseMode(mode);
    m_frame.ShowMouseModeText(mode);
    m_frame.RefreshCommandStates();
}

void CEditCommands::ToggleRoomsFollowDrag()
{
    CCourseModel& model = m_frame.CourseView()->Model();
    // A value of 0 turns following on; any other value turns it off.
    model.SetRoomsFollowDrag(model.State().roomsFollowDrag == 0);
    m_frame.RefreshCommandStates();
}

void CEditCommands::ToggleEditMode()
{
    CCourseView* view = m_frame.CourseView();
    if (!view->EditMode()) {
        // Edit mode is on only once the password dialog ended with OK: nothing may edit meanwhile.
        if (!m_frame.AskEditPassword()) {
            // A refused password refreshes the command states before returning, as the mode did
            // not change.
            m_frame.RefreshCommandStates();
            return;
        }
        view->SetEditMode(true);
        view->EnterEditMode();
    } else {
        // Edit mode is off before LeaveEditMode runs, and it is set back on only when
        // LeaveEditMode fails.
        view->SetEditMode(false);
        // A failed save said why; edit mode stays on so that the week can be saved again.
        if (!view->LeaveEditMode())
            view->SetEditMode(true);
    }
    view->setFocus();
}

void CEditCommands::SwitchPreTermMode(bool preTerm)
{
    if (!m_frame.AskEditPassword())
        return;
    m_frame.SetPreTermMode(preTerm ? 1 : 0);
    m_frame.ShowPreTermMode();
    m_frame.CourseView()->Relayout();
}

void CEditCommands::showModePopup()
{
    // The command states are applied first, so the pop-up's actions carry fresh enabled and
    // checked states.
    m_frame.ApplyCommandStates();
    m_modePopup->popup(QCursor::pos() - ModePopupOffset);
}

void CEditCommands::SaveChanges()
{
    // The button may have been pressed before its state was refreshed.
    if (!ComputeCommandStates(m_frame.CurrentUiState()).commands.value(CommandId::Save).enabled)
        return;
    if (!m_prompts.YesNo(CommandTexts::ConfirmSave, ShellTexts::HintCaption, IPrompts::Icon::Question))
        return;
    CCourseView* view = m_frame.CourseView();
    view->Model().SaveOrDiscardChanges(true);
    view->RedrawTimetable();
}

void CEditCommands::DiscardChanges()
{
    // Unlike saving, discarding asks no question.
    if (!ComputeCommandStates(m_frame.CurrentUiState()).commands.value(CommandId::Discard).enabled)
        return;
    CCourseView* view = m_frame.CourseView();
    view->Model().SaveOrDiscardChanges(false);
    view->RedrawTimetable();
}
