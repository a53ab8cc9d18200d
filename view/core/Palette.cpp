/*
 * Holds the view's fixed colour tables, a subject set and a hint set for light backgrounds and
 * another pair for dark ones, and hands out the pair that a background scheme number calls for; it
 * also makes random subject colours. Every colour is built through MakeColorRef, so it is held in
 * the 0x00BBGGRR layout that RedOf, GreenOf and BlueOf read back.
 */
#include "view/core/Palette.h"

#include "platform/core/Random.h"

namespace Palette {

namespace {
// A short local name for MakeColorRef, used only by the tables below.
constexpr ColorRef C(int r, int g, int b) { return MakeColorRef(r, g, b); }

const std::array<ColorRef, SubjectColourCount> kLightSubjects = {
    C(1, 1, 1),       C(128, 0, 0),    C(0, 0, 128),     C(0, 108, 0),     C(0, 128, 128),
    C(128, 128, 0),   C(255, 0, 0),    C(128, 0, 128),   C(255, 64, 192),  C(0, 0, 255),
    C(192, 64, 64),   C(0, 192, 0),    C(0, 128, 192),   C(192, 128, 0),   C(64, 64, 192),
    C(192, 0, 128),   C(128, 128, 192), C(128, 192, 128), C(64, 0, 64),    C(64, 64, 64)};
const std::array<ColorRef, SubjectColourCount> kDarkSubjects = {
    C(255, 255, 255), C(255, 128, 0),  C(128, 255, 0),   C(0, 192, 0),     C(0, 192, 192),
    C(255, 255, 0),   C(255, 0, 0),    C(255, 0, 128),   C(255, 128, 255), C(192, 192, 0),
    C(255, 128, 128), C(64, 255, 64),  C(128, 192, 255), C(255, 192, 128), C(128, 128, 255),
    C(255, 192, 192), C(192, 192, 255), C(192, 255, 192), C(128, 128, 128), C(192, 192, 192)};
const std::array<ColorRef, HintColourCount> kLightHints = {
    C(255, 255, 255), C(235, 255, 235), C(255, 235, 192), C(235, 255, 192), C(255, 255, 235),
    C(255, 235, 255), C(235, 255, 255), C(235, 235, 255), C(192, 255, 235), C(225, 225, 225),
    C(255, 235, 235), C(195, 195, 195), C(255, 128, 128)};
const std::array<ColorRef, HintColourCount> kDarkHints = {
    C(1, 1, 1),     C(0, 0, 96),   C(128, 0, 64),  C(0, 128, 64), C(64, 64, 0),
    C(64, 0, 64),   C(0, 64, 64),  C(128, 0, 0),   C(64, 128, 0), C(64, 64, 64),
    C(0, 128, 0),   C(96, 96, 96), C(192, 64, 64)};
} // namespace

// Only schemes 1 and 3 count as dark; any other number, including one out of range, gets the light
// tables.
bool IsDarkScheme(int scheme) { return scheme == 1 || scheme == 3; }

const std::array<ColorRef, SubjectColourCount>& SubjectColours(int scheme)
{
    return IsDarkScheme(scheme) ? kDarkSubjects : kLightSubjects;
}

const std::array<ColorRef, HintColourCount>& HintColours(int scheme)
{
    return IsDarkScheme(scheme) ? kDarkHints : kLightHints;
}

// Each call takes three draws from random, in the order red, green, blue; a draw of CRandom::Max
// gives a channel of 200, and half of it gives about 100.
ColorRef RandomSubjectColour(CRandom& random)
{
    const int r = random.Next() * 200 / CRandom::Max;
    const int g = random.Next() * 200 / CRandom::Max;
    const int b = random.Next() * 200 / CRandom::Max;
    return MakeColorRef(r, g, b);
}

} // namespace Palette
