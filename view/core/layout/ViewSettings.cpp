#include "view/core/layout/ViewSettings.h"

#include "shell/core/texts/SharedTexts.h"

#include <algorithm>

namespace {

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
    s.titlePrintSize = p.GetInt(PFont, QStringLiteral("TitleSize"), s.titlePrintSize);
    s.titlePrintFont = p.GetString(PFont, QStringLiteral("TitleFont"), s.titlePrintFont);
    s.headerPrintSize = p.GetInt(PFont, QStringLiteral("GTitleSize"), s.headerPrintSize);
    s.headerPrintFont = p.GetString(PFont, QStringLiteral("GTitleFont"), s.headerPrintFont);
    s.bodyPrintSize = p.GetInt(PFont, QStringLiteral("FontSize"), s.bodyPrintSize);
    s.bodyPrintFont = p.GetString(PFont, QStringLiteral("FontName"), s.bodyPrintFont);

    const int classShow = p.GetInt(vdset, QStringLiteral("ClassShow"), 0);
    s.displayOption = classShow < 0 ? 0 : std::min(classShow, 3);
    s.mouseMode = InRangeOr(p.GetInt(vdset, QStringLiteral("MouseMode"), 1), 0, 2, 1);
    s.monochrome = InRangeOr(p.GetInt(vdset, QStringLiteral("TColor"), 0), 0, 1, 0);
    s.backgroundScheme = InRangeOr(p.GetInt(vdset, QStringLiteral("WhiteBack"), 0), 0, 3, 0);
    s.titleR = std::clamp(p.GetInt(vdset, QStringLiteral("TitleR"), 164), 0, 255);
    s.titleG = std::clamp(p.GetInt(vdset, QStringLiteral("TitleG"), 160), 0, 255);
    s.titleB = std::clamp(p.GetInt(vdset, QStringLiteral("TitleB"), 160), 0, 255);
    s.cellFontName = p.GetString(vdset, QStringLiteral("FondName"), s.cellFontName);
    if (s.cellFontName.trimmed().isEmpty())
        s.cellFontName = QStringLiteral("幼圆");
    const int size = p.GetInt(vdset, QStringLiteral("FondSize"), 12);
    s.cellFontSize = size > 0 ? size : 12;
    s.cellFontBold = p.GetInt(vdset, QStringLiteral("FondBord"), 0) != 0 ? 1 : 0;
    s.maxAuto = std::max(1, p.GetInt(vdset, QStringLiteral("MaxAuto"), 30));
    s.mainTitle = p.GetString(vdset, QStringLiteral("TITLESUB"), DefaultMainTitle);
    return s;
}
