/*
 * Loads the view's display and print settings from the profile. The font settings come from the
 * PFont section and the display settings from the vdset section. Out-of-range values are replaced
 * with defaults or clamped.
 */
#include "view/core/layout/ViewSettings.h"

#include "platform/core/ProfileKeys.h"

#include "school/formats/SharedTexts.h"

#include <algorithm>

namespace {

// Any value outside low..high, including both ends' neighbours, gives the fallback rather than the
// nearest bound.
int InRangeOr(int value, int low, int high, int fallback)
{
    return (value < low || value > high) ? fallback : value;
}

} // namespace

ViewSettings ReadViewSettings(const IProfile& p)
{
    using ProfileSection::PFont;
    using ProfileSection::vdset;
    ViewSettings s;
    s.titlePrintSize = p.GetInt(PFont, ProfileKeys::TitleSize, s.titlePrintSize);
    s.titlePrintFont = p.GetString(PFont, ProfileKeys::TitleFont, s.titlePrintFont);
    s.headerPrintSize = p.GetInt(PFont, ProfileKeys::GTitleSize, s.headerPrintSize);
    s.headerPrintFont = p.GetString(PFont, ProfileKeys::GTitleFont, s.headerPrintFont);
    s.bodyPrintSize = p.GetInt(PFont, ProfileKeys::FontSize, s.bodyPrintSize);
    s.bodyPrintFont = p.GetString(PFont, ProfileKeys::FontName, s.bodyPrintFont);

    const int classShow = p.GetInt(vdset, ProfileKeys::ClassShow, 0);
    // ClassShow is clamped rather than falling back: a negative value becomes 0 and a value of 5
    // becomes 3.
    s.displayOption = classShow < 0 ? 0 : std::min(classShow, 3);
    s.mouseMode = InRangeOr(p.GetInt(vdset, ProfileKeys::MouseMode, 1), 0, 2, 1);
    s.monochrome = InRangeOr(p.GetInt(vdset, ProfileKeys::TColor, 0), 0, 1, 0);
    s.backgroundScheme = InRangeOr(p.GetInt(vdset, ProfileKeys::WhiteBack, 0), 0, 3, 0);
    // Colour parts are clamped, so 300 reads as 255 and -4 reads as 0.
    s.titleR = std::clamp(p.GetInt(vdset, ProfileKeys::TitleR, 164), 0, 255);
    s.titleG = std::clamp(p.GetInt(vdset, ProfileKeys::TitleG, 160), 0, 255);
    s.titleB = std::clamp(p.GetInt(vdset, ProfileKeys::TitleB, 160), 0, 255);
    s.cellFontName = p.GetString(vdset, ProfileKeys::FondName, s.cellFontName);
    // A name that is empty or only blanks falls back to the default cell font.
    if (s.cellFontName.trimmed().isEmpty())
        s.cellFontName = QStringLiteral("幼圆");
    const int size = p.GetInt(vdset, ProfileKeys::FondSize, 12);
    // A size of 0 or less gives 12.
    s.cellFontSize = size > 0 ? size : 12;
    // Any nonzero stored value counts as bold.
    s.cellFontBold = p.GetInt(vdset, ProfileKeys::FondBord, 0) != 0 ? 1 : 0;
    s.maxAuto = std::max(1, p.GetInt(vdset, ProfileKeys::MaxAuto, 30));
    s.mainTitle = p.GetString(vdset, ProfileKeys::TitleSub, DefaultMainTitle);
    return s;
}
