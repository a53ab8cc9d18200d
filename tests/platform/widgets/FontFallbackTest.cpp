#include "platform/widgets/FontFallback.h"

#include <QFont>
#include <QFontDatabase>
#include <QFontInfo>
#include <QStringList>

#include <gtest/gtest.h>

// The Windows faces of the settings resolve to an installed CJK family with a bold face of its
// own (scripts/setup.sh installs them), so bold headers are never emboldened by smearing.
TEST(FontFallback, WindowsFacesResolveToFamiliesWithARealBoldFace)
{
    InstallCjkFontFallbacks();
    for (const QString& face : {QStringLiteral("楷体"), QStringLiteral("宋体"), QStringLiteral("黑体"),
                                QStringLiteral("隶书"), QStringLiteral("幼圆"), QStringLiteral("KaiTi")}) {
        QFont font(face);
        font.setBold(true);
        const QString family = QFontInfo(font).family();
        bool bold = false;
        for (const QString& style : QFontDatabase::styles(family))
            bold = bold || QFontDatabase::weight(family, style) >= QFont::Bold;
        EXPECT_TRUE(bold) << face.toStdString() << " -> " << family.toStdString();
    }
}
