/*
 * Checks how ProfileTable::Read turns a MemoryProfile into ProfileValues. It covers the default
 * for each key that was never written, the handling of stored numbers outside a field's range, and
 * blank font names.
 */
#include "platform/core/ProfileValues.h"

#include "platform/core/Profile.h"

#include <gtest/gtest.h>

TEST(ProfileValues, DefaultsOfAnEmptyProfile)
{
    MemoryProfile profile;
    const ProfileValues s = ProfileTable::Read(profile);
    EXPECT_EQ(s.titleSize, 8);
    EXPECT_EQ(s.titleFont, QStringLiteral("黑体"));
    EXPECT_EQ(s.gTitleSize, 7);
    EXPECT_EQ(s.gTitleFont, QStringLiteral("楷体"));
    EXPECT_EQ(s.fontSize, 6);
    EXPECT_EQ(s.fontName, QStringLiteral("宋体"));
    EXPECT_EQ(s.classShow, 0);
    EXPECT_EQ(s.mouseMode, 1);
    EXPECT_EQ(s.tColor, 0);
    EXPECT_EQ(s.whiteBack, 0);
    EXPECT_EQ(s.titleR, 164);
    EXPECT_EQ(s.titleG, 160);
    EXPECT_EQ(s.titleB, 160);
    EXPECT_EQ(s.fondName, QStringLiteral("幼圆"));
    EXPECT_EQ(s.fondSize, 12);
    EXPECT_EQ(s.fondBord, 0);
    EXPECT_EQ(s.maxAuto, 30);
}

TEST(ProfileValues, OutOfRangeValuesReadAsTheirDefault)
{
    // Each case writes one key, then reads back one field through a pointer to member. Most
    // out-of-range values fall back to the default rather than the nearest bound: MouseMode 5
    // gives 1, TitleR 300 gives 164 and MaxAuto 5000 gives 30. ClassShow differs, because -2 gives
    // 0. Boundary values that are kept show the allowed ranges: TitleB 255, MaxAuto 1 and
    // WhiteBack 3.
    struct { QString key; int stored; int ProfileValues::*member; int expected; } cases[] = {
        {QStringLiteral("ClassShow"), 7, &ProfileValues::classShow, 3},   // above 3 becomes 3
        {QStringLiteral("ClassShow"), -2, &ProfileValues::classShow, 0},
        {QStringLiteral("ClassShow"), 2, &ProfileValues::classShow, 2},
        {QStringLiteral("MouseMode"), 5, &ProfileValues::mouseMode, 1},
        {QStringLiteral("MouseMode"), 2, &ProfileValues::mouseMode, 2},
        {QStringLiteral("WhiteBack"), 4, &ProfileValues::whiteBack, 0},
        {QStringLiteral("WhiteBack"), 3, &ProfileValues::whiteBack, 3},
        {QStringLiteral("TColor"), 9, &ProfileValues::tColor, 0},
        {QStringLiteral("FondSize"), 0, &ProfileValues::fondSize, 12},
        {QStringLiteral("FondSize"), 15, &ProfileValues::fondSize, 15},
        {QStringLiteral("FondBord"), 5, &ProfileValues::fondBord, 0},
        {QStringLiteral("TitleR"), 300, &ProfileValues::titleR, 164},
        {QStringLiteral("TitleG"), -1, &ProfileValues::titleG, 160},
        {QStringLiteral("TitleB"), 255, &ProfileValues::titleB, 255},
        {QStringLiteral("MaxAuto"), 0, &ProfileValues::maxAuto, 30},
        {QStringLiteral("MaxAuto"), 5000, &ProfileValues::maxAuto, 30},
        {QStringLiteral("MaxAuto"), 1, &ProfileValues::maxAuto, 1},
        {QStringLiteral("MaxAuto"), 50, &ProfileValues::maxAuto, 50},
    };
    for (const auto& c : cases) {
        // A fresh profile per case, so a key written by an earlier case cannot hide this case's
        // default.
        MemoryProfile profile;
        // Every number in the table lives in the vdset section.
        profile.WriteInt(ProfileSection::vdset, c.key, c.stored);
        EXPECT_EQ(ProfileTable::Read(profile).*c.member, c.expected) << c.key.toStdString() << " " << c.stored;
    }
}

TEST(ProfileValues, BlankFontNamesReadAsTheirDefault)
{
    MemoryProfile profile;
    // A value of spaces only counts as blank, just as an empty string does for FontName in the
    // PFont section.
    profile.WriteString(ProfileSection::vdset, QStringLiteral("FondName"), QStringLiteral("  "));
    profile.WriteString(ProfileSection::PFont, QStringLiteral("FontName"), QString());
    const ProfileValues s = ProfileTable::Read(profile);
    EXPECT_EQ(s.fondName, QStringLiteral("幼圆"));
    EXPECT_EQ(s.fontName, QStringLiteral("宋体"));
}
