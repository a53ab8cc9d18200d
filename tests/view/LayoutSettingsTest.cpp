/*
 * Checks that ReadViewSettings fills every field of ViewSettings with a fixed default when the
 * profile lacks its key, and that it keeps a stored value inside its range. Out-of-range values
 * are either clamped to the nearest bound or replaced by the default, depending on the key.
 */
#include "view/core/layout/ViewSettings.h"

#include "school/formats/SharedTexts.h"

#include <gtest/gtest.h>

TEST(LayoutSettings, DefaultsOfAnEmptyProfile)
{
    MemoryProfile profile;
    // An empty MemoryProfile has no keys, so each field checked below comes from the default path
    // of ReadViewSettings.
    const ViewSettings s = ReadViewSettings(profile);
    EXPECT_EQ(s.titlePrintSize, 8);
    EXPECT_EQ(s.titlePrintFont, QStringLiteral("黑体"));
    EXPECT_EQ(s.headerPrintSize, 7);
    EXPECT_EQ(s.headerPrintFont, QStringLiteral("楷体"));
    EXPECT_EQ(s.bodyPrintSize, 6);
    EXPECT_EQ(s.bodyPrintFont, QStringLiteral("宋体"));
    EXPECT_EQ(s.displayOption, 0);
    EXPECT_EQ(s.mouseMode, 1);
    EXPECT_EQ(s.monochrome, 0);
    EXPECT_EQ(s.backgroundScheme, 0);
    EXPECT_EQ(s.titleR, 164);
    EXPECT_EQ(s.titleG, 160);
    EXPECT_EQ(s.titleB, 160);
    EXPECT_EQ(s.cellFontName, QStringLiteral("幼圆"));
    EXPECT_EQ(s.cellFontSize, 12);
    EXPECT_EQ(s.cellFontBold, 0);
    EXPECT_EQ(s.maxAuto, 30);
    EXPECT_EQ(s.mainTitle, DefaultMainTitle);
}

TEST(LayoutSettings, OutOfRangeValuesAreClampedOrDefaulted)
{
    // Each case holds the profile key, the stored int, a pointer to the ViewSettings member it
    // feeds, and the expected result. ClassShow, TitleR, TitleG and MaxAuto clamp: ClassShow 7
    // gives 3 and -2 gives 0, TitleR 300 gives 255, MaxAuto 0 gives 1. MouseMode, WhiteBack,
    // TColor and FondSize fall back to the default instead: MouseMode 5 gives 1, and FondSize 0
    // gives 12.
    struct { QString key; int stored; int ViewSettings::*member; int expected; } cases[] = {
        {QStringLiteral("ClassShow"), 7, &ViewSettings::displayOption, 3},
        {QStringLiteral("ClassShow"), -2, &ViewSettings::displayOption, 0},
        {QStringLiteral("ClassShow"), 2, &ViewSettings::displayOption, 2},
        {QStringLiteral("MouseMode"), 5, &ViewSettings::mouseMode, 1},
        {QStringLiteral("MouseMode"), 2, &ViewSettings::mouseMode, 2},
        {QStringLiteral("WhiteBack"), 4, &ViewSettings::backgroundScheme, 0},
        {QStringLiteral("WhiteBack"), 3, &ViewSettings::backgroundScheme, 3},
        {QStringLiteral("TColor"), 9, &ViewSettings::monochrome, 0},
        {QStringLiteral("FondSize"), 0, &ViewSettings::cellFontSize, 12},
        {QStringLiteral("FondSize"), 15, &ViewSettings::cellFontSize, 15},
        {QStringLiteral("TitleR"), 300, &ViewSettings::titleR, 255},
        {QStringLiteral("TitleG"), -1, &ViewSettings::titleG, 0},
        {QStringLiteral("MaxAuto"), 0, &ViewSettings::maxAuto, 1},
        {QStringLiteral("MaxAuto"), 50, &ViewSettings::maxAuto, 50},
    };
    for (const auto& c : cases) {
        // A fresh profile for each case keeps a key written for one case from changing the next.
        MemoryProfile profile;
        profile.WriteInt(ProfileSection::vdset, c.key, c.stored);
        // The member pointer lets one loop check any int field, and the key and stored value are
        // streamed so that a failure names its case.
        EXPECT_EQ(ReadViewSettings(profile).*c.member, c.expected) << c.key.toStdString() << " " << c.stored;
    }
}
