#include "platform/widgets/TextLayerFaces.h"

#include <QFontDatabase>

#include <gtest/gtest.h>

// Noto CJK gives 一 and the radical ⼀ one glyph, which a PDF then names as the radical; the faces
// of the print settings are set in a family that the set-up installs and that keeps them apart.
TEST(TextLayerFaces, PrintFacesKeepIdeographsApartFromRadicals)
{
    ASSERT_TRUE(QFontDatabase::hasFamily(QStringLiteral("Noto Sans CJK SC")));
    EXPECT_FALSE(PrintsIdeographsApart(QStringLiteral("Noto Sans CJK SC")));
    EXPECT_FALSE(PrintsIdeographsApart(QStringLiteral("Noto Serif CJK SC")));
    EXPECT_TRUE(PrintsIdeographsApart(QStringLiteral("AR PL UMing CN")));
    const struct { QString face, family; } cases[] = {
        {QStringLiteral("宋体"), QStringLiteral("AR PL UMing CN")},
        {QStringLiteral("楷体"), QStringLiteral("AR PL UKai CN")},
        {QStringLiteral("黑体"), QStringLiteral("WenQuanYi Zen Hei")},
        {QStringLiteral("Noto Sans CJK SC"), QStringLiteral("AR PL UMing CN")},
        {QStringLiteral("WenQuanYi Micro Hei"), QStringLiteral("WenQuanYi Micro Hei")},
    };
    // Family names as the font database matches them, without regard to case.
    for (const auto& c : cases)
        EXPECT_EQ(PrintFamilies(c.face).constLast().toLower(), c.family.toLower()) << c.face.toStdString();
    // A face without Chinese keeps the other characters.
    const QStringList latin = PrintFamilies(QStringLiteral("DejaVu Sans"));
    if (QFontDatabase::hasFamily(QStringLiteral("DejaVu Sans"))) {
        EXPECT_EQ(latin.join(QLatin1Char(',')).toLower(), QStringLiteral("dejavu sans,ar pl uming cn"));
    }
}
