#pragma once

#include <QHash>

// The program's state that decides which commands are enabled and checked.
struct UiState {
    bool editMode = false;
    int dirtyFlag = 0;          // 0, 1, or 2 for changes recorded outside edit mode
    int preTermMode = 0;        // 0 daily management, 1 or 2 pre-term scheduling
    int viewMode = 1;           // 0 teacher, 1 class, 2 room, 3 subject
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
