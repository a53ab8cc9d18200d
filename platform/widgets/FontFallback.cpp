#include "platform/widgets/FontFallback.h"

#include <QFont>
#include <QStringList>

namespace {

const QStringList& SerifFaces()
{
    static const QStringList faces = {QStringLiteral("Noto Serif CJK SC"), QStringLiteral("AR PL UMing CN"),
                                      QStringLiteral("Noto Sans CJK SC"), QStringLiteral("WenQuanYi Zen Hei"),
                                      QStringLiteral("WenQuanYi Micro Hei")};
    return faces;
}

const QStringList& SansFaces()
{
    static const QStringList faces = {QStringLiteral("Noto Sans CJK SC"), QStringLiteral("WenQuanYi Micro Hei"),
                                      QStringLiteral("WenQuanYi Zen Hei"), QStringLiteral("Noto Serif CJK SC")};
    return faces;
}

} // namespace

void InstallCjkFontFallbacks()
{
    static const bool installed = [] {
        // Windows faces by their Chinese and their Latin names.
        const QStringList serif = {QStringLiteral("宋体"), QStringLiteral("新宋体"), QStringLiteral("仿宋"),
                                   QStringLiteral("仿宋_GB2312"), QStringLiteral("楷体"), QStringLiteral("楷体_GB2312"),
                                   QStringLiteral("隶书"), QStringLiteral("SimSun"), QStringLiteral("NSimSun"),
                                   QStringLiteral("FangSong"), QStringLiteral("KaiTi"), QStringLiteral("LiSu")};
        const QStringList sans = {QStringLiteral("黑体"), QStringLiteral("幼圆"), QStringLiteral("微软雅黑"),
                                  QStringLiteral("SimHei"), QStringLiteral("YouYuan"),
                                  QStringLiteral("Microsoft YaHei")};
        for (const QString& face : serif)
            QFont::insertSubstitutions(face, SerifFaces());
        for (const QString& face : sans)
            QFont::insertSubstitutions(face, SansFaces());
        return true;
    }();
    (void)installed;
}
