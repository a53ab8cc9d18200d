#pragma once

#include <QtGlobal>

#include <array>

class CRandom;

// The two colour sets of the view: light for background schemes 0 and 2, dark for 1 and 3.
// A colour as Windows stored it (0x00BBGGRR), so that stored values compare exactly.
using ColorRef = quint32;
constexpr ColorRef MakeColorRef(int r, int g, int b) { return ColorRef(r & 0xff) | (ColorRef(g & 0xff) << 8) | (ColorRef(b & 0xff) << 16); }
constexpr int RedOf(ColorRef c) { return int(c & 0xff); }
constexpr int GreenOf(ColorRef c) { return int((c >> 8) & 0xff); }
constexpr int BlueOf(ColorRef c) { return int((c >> 16) & 0xff); }

namespace Palette {

constexpr int SubjectColourCount = 20;
constexpr int HintColourCount = 13;
constexpr int MonochromeIndex = 19;

bool IsDarkScheme(int scheme);
const std::array<ColorRef, SubjectColourCount>& SubjectColours(int scheme);
const std::array<ColorRef, HintColourCount>& HintColours(int scheme);
// Three draws scaled to 0..200: red, green, blue.
ColorRef RandomSubjectColour(CRandom& random);

} // namespace Palette
