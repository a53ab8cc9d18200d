/*
 * Turns a UiState snapshot into each main-window command's enabled and checked flags, plus the
 * mouse mode to force and whether tabs may switch; each call builds a fresh result.
 */
#include "shell/core/frame/CommandStates.h"

#include "shell/core/frame/CommandIds.h"

CommandStates ComputeCommandStates(const UiState& s)
{
    CommandStates out;
    auto set = [&](int id, bool enabled, bool checked = false) { out.commands.insert(id, {enabled, checked}); };
    const bool preTerm = s.preTermMode != 0;
    int mouseMode = s.mouseMode;
    // Daily management treats the mouse mode as 2 for every check below, so a stored mode 0 still
    // shows item 2 checked and RoomsFollowDrag enabled.
    if (!preTerm) {
        out.forcedMouseMode = 2;
        mouseMode = 2;
    }

    set(CommandId::EditMode, true, s.editMode);
    set(CommandId::AutoSchedule, s.editMode && preTerm && (s.viewMode == ViewMode::Teacher || s.viewMode == ViewMode::Class));
    // Outside edit mode only a CellEdited flag counts as unsaved; in edit mode any flag but Clean
    // does.
    const bool unsaved = (s.editMode || s.dirtyFlag == DirtyState::CellEdited) && s.dirtyFlag != DirtyState::Clean;
    set(CommandId::Save, unsaved);
    set(CommandId::Discard, unsaved);
    out.tabSwitchingAllowed = s.dirtyFlag == DirtyState::Clean;
    set(CommandId::AutoBackup, true, s.autoBackup);
    set(CommandId::PreTerm, true, preTerm);
    set(CommandId::Daily, true, !preTerm);
    for (int i = 0; i < CommandId::DisplayOptionCount; ++i)
        set(CommandId::DisplayOptionFirst + i, true, s.displayOption == i);
    set(CommandId::ClassStyle, s.viewMode == ViewMode::Class);
    for (int i = 0; i < CommandId::MouseModeCount; ++i)
        set(CommandId::MouseModeFirst + i, preTerm, mouseMode == i);
    set(CommandId::RoomsFollowDrag, mouseMode == 2, s.roomsFollowDrag);
    set(CommandId::SingleMail, false);
    set(CommandId::CustomClassNames, true, s.classNameEditing);
    set(CommandId::RestoreDefaultClassNames, s.customNamesShown);
    set(CommandId::SmallGridSync, true, s.smallGridSync);
    return out;
}
