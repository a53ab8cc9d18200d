#pragma once

#include "platform/core/Profile.h"

#include <QString>

// The view's display and print settings as read from the profile at start-up.
struct ViewSettings {
    int titlePrintSize = 8;
    QString titlePrintFont = QStringLiteral("黑体");
    int headerPrintSize = 7;
    QString headerPrintFont = QStringLiteral("楷体");
    int bodyPrintSize = 6;
    QString bodyPrintFont = QStringLiteral("宋体");
    int displayOption = 0;   // ClassShow 0..3
    int mouseMode = 1;       // 0..2
    int monochrome = 0;      // TColor 0/1
    int backgroundScheme = 0; // WhiteBack 0..3
    int titleR = 164, titleG = 160, titleB = 160;
    QString cellFontName = QStringLiteral("幼圆");
    int cellFontSize = 12;
    int cellFontBold = 0;
    int maxAuto = 30;
    QString mainTitle;
};

// Reads every value with its default; a value outside its range falls back to the default
// (ClassShow above 3 becomes 3, MaxAuto below 1 becomes 1, colour parts are clamped).
ViewSettings ReadViewSettings(const IProfile& profile);
