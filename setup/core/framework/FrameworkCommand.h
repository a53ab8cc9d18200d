#pragma once

#include "setup/core/framework/FrameworkHost.h"

#include <functional>
#include <optional>

// The framework command up to the view's follow-up: the dialog runs with the edit permission
// as its editable flag, and an OK hands its results, with the period and class numbers from
// before the dialog, to the follow-up.
namespace FrameworkCommand {

// runDialog gets the editable flag and gives the results of OK, nothing for Cancel.
using DialogRunner = std::function<std::optional<FrameworkResults>(bool editable)>;

// true when the dialog ended with OK.
bool Run(IFrameworkHost& host, IFrameworkFollowUp& followUp, const DialogRunner& runDialog);

} // namespace FrameworkCommand
