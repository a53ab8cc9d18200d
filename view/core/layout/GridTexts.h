#pragma once

#include "view/core/layout/GridGeometry.h"

#include "view/core/ModelModes.h"
#include "view/core/Palette.h"

#include <array>
#include <QString>

// Weekday and period in words, e.g. "星期二" " 下午 第 2 节 "; empty for a day outside 1..7.
QString FormatPeriodDayPosition(const GridGeometry& geometry, int period, int day);

// What the view shows, for its title.
struct TitleSource {
    ViewMode viewMode = ViewMode::Class;
    ScopeLevel scopeLevel = ScopeLevel::Class;
    QString teacher, department, grade, className, room, subject;
};
QString TimetableTitle(const TitleSource& source);

// The first hint code whose colour equals colour; 0 when none does.
int HintCodeFromColour(const std::array<ColorRef, Palette::HintColourCount>& hintColours, ColorRef colour);
