/*
 * Runs the framework dialog between the follow-up's two hooks, reading the framework numbers
 * beforehand so AfterFramework gets the old values.
 */
#include "setup/core/framework/FrameworkCommand.h"

namespace FrameworkCommand {

bool Run(IFrameworkHost& host, IFrameworkFollowUp& followUp, const DialogRunner& runDialog)
{
    if (!followUp.BeforeFramework())
        return false;
    const FrameworkNumbers before = host.Framework();
    const bool editable = host.CheckEditPermission();
    const std::optional<FrameworkResults> results = runDialog(editable);
    if (!results)
        return false;
    // The three halves add up to the old periods a day.
    followUp.AfterFramework(*results, before.morning + before.afternoon + before.evening, before.totalClasses);
    return true;
}

} // namespace FrameworkCommand
