/*
 * Picks the main window's first placement from the screen width, and decides from the command line
 * whether the splash is shown.
 */
#include "shell/core/startup/StartupRules.h"

namespace StartupRules {

WindowPlacement PlacementFor(int screenWidth)
{
    if (screenWidth > NarrowScreenWidth)
        return {false, NormalWindowSize};
    return {true, QSize()};
}

bool SplashEnabledFor(const QStringList& arguments)
{
    static const QStringList quiet = {QStringLiteral("/Embedding"), QStringLiteral("-Embedding"),
                                      QStringLiteral("/Automation"), QStringLiteral("-Automation"),
                                      QStringLiteral("--no-splash")};
    // Index 0 is the program itself and is skipped; matching ignores case, so "/EMBEDDING" also
    // turns the splash off.
    for (int i = 1; i < arguments.size(); ++i)
        if (quiet.contains(arguments[i], Qt::CaseInsensitive))
            return false;
    return true;
}

} // namespace StartupRules
