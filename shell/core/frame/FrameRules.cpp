/*
 * Layout and routing decisions of the main frame, free of widgets, fed the frame's current values.
 */
#include "shell/core/frame/FrameRules.h"

#include "shell/core/ShellTexts.h"

namespace FrameRules {

std::optional<std::array<int, 3>> SplitterColumnsFor(int width, bool viewShown)
{
    if (!viewShown || width <= 460)
        return std::nullopt;
    // The side columns stay fixed, so the centre gets width minus 410; e.g. width 1000 gives 200,
    // 590, 210.
    return std::array<int, 3>{200, width - 410, 210};
}

PromptTargets PromptTargetsFor(int mode)
{
    return {mode == 1 || mode == 3, mode == 2 || mode == 3};
}

bool CheckEditPermission(bool editMode, const std::function<bool()>& askPassword)
{
    if (editMode)
        return true;
    return askPassword && askPassword();
}

QString MouseModeText(int mode)
{
    switch (mode) {
    case 0: return ShellTexts::MouseModeClick;
    case 1: return ShellTexts::MouseModeDoubleClick;
    case 2: return ShellTexts::MouseModeDrag;
    default: return QString();
    }
}

} // namespace FrameRules
