#pragma once

#include "view/core/ModelModes.h"

#include <QHash>

// The program's state that decides which commands are enabled and checked.
struct UiState {
    bool editMode = false;
    DirtyState dirtyFlag = DirtyState::Clean;
    int preTermMode = 0;        // 0 daily management, 1 or 2 pre-term scheduling
    ViewMode viewMode = ViewMode::Class;
    int mouseMode = 1;
    int displayOption = 0;      // ClassShow 0..3
    bool customNamesShown = false;
    bool autoBackup = false;
    bool classNameEditing = false;
    bool roomsFollowDrag = false;
    bool smallGridSync = false;
};

struct CommandState {
    bool enabled = true;
    bool checked = false;
};

struct CommandStates {
    QHash<int, CommandState> commands;
    // In daily management the mouse mode becomes 2 (double-click then drag); -1 leaves it.
    int forcedMouseMode = -1;
    // The left pane may switch tabs only while nothing is unsaved.
    bool tabSwitchingAllowed = true;
};

CommandStates ComputeCommandStates(const UiState& state);
