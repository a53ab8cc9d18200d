#pragma once

#include <QString>

#include <array>
#include <functional>
#include <optional>

namespace FrameRules {

constexpr std::array<int, 3> InitialColumnWidths{150, 600, 150};
constexpr std::array<int, 3> MinimumColumnWidths{50, 200, 100};

// The ideal widths of the three columns for a client width; none while the view is not shown
// or the window is too narrow to share out.
std::optional<std::array<int, 3>> SplitterColumnsFor(int width, bool viewShown);

// Where a prompt text goes: 1 the hint window, 2 status pane 0, 3 both; other modes nowhere.
struct PromptTargets {
    bool hintWindow = false;
    bool statusPane = false;
};
PromptTargets PromptTargetsFor(int mode);

// In edit mode at once; otherwise the password is asked on every call.
bool CheckEditPermission(bool editMode, const std::function<bool()>& askPassword);

// The status pane text of a mouse mode; empty for a mode that leaves the pane as it is.
QString MouseModeText(int mode);

} // namespace FrameRules
