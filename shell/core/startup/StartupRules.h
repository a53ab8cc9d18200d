#pragma once

#include <QSize>
#include <QStringList>

namespace StartupRules {

// Screens up to this width get the maximised window.
constexpr int NarrowScreenWidth = 1024;
constexpr QSize NormalWindowSize{1150, 700};

struct WindowPlacement {
    bool maximised = false;
    QSize size;  // when not maximised; centred on the screen
};

WindowPlacement PlacementFor(int screenWidth);

// False for an embedded or automated start, and for --no-splash.
bool SplashEnabledFor(const QStringList& arguments);

} // namespace StartupRules
