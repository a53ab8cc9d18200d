/*
 * Maps Windows Chinese font names to lists of installed CJK families through Qt's font
 * substitutions, and does this once per process. Each group's list keeps its order of preference,
 * except that families with a real bold style are moved ahead of those without one.
 */
#include "platform/widgets/FontFallback.h"

#include "platform/widgets/CjkFamilies.h"

#include <QFont>
#include <QFontDatabase>
#include <QStringList>

namespace {

const QStringList& SerifFaces()
{
    // The serif names try serif families first and then fall back to the sans families.
    static const QStringList faces = {CjkFamilies::NotoSerif, CjkFamilies::UMing,
                                      CjkFamilies::NotoSans, CjkFamilies::ZenHei,
                                      CjkFamilies::MicroHei};
    return faces;
}

const QStringList& KaiFaces()
{
    static const QStringList faces = {CjkFamilies::NotoSerif, CjkFamilies::UKai,
                                      CjkFamilies::UMing, CjkFamilies::NotoSans,
                                      CjkFamilies::ZenHei, CjkFamilies::MicroHei};
    return faces;
}

const QStringList& SansFaces()
{
    static const QStringList faces = {CjkFamilies::NotoSans, CjkFamilies::ZenHei,
                                      CjkFamilies::MicroHei, CjkFamilies::NotoSerif};
    return faces;
}

// The installed faces of a list, those with a bold face of their own first: a face without one is
// emboldened by smearing its outlines, which the scaled print preview turns into blots.
QStringList InstalledBoldFirst(const QStringList& faces)
{
    QStringList bold, plain;
    for (const QString& face : faces)
        if (QFontDatabase::hasFamily(face))
            (HasBoldFace(face) ? bold : plain).append(face);
    return bold + plain;
}

} // namespace

bool HasBoldFace(const QString& family)
{
    // A family counts as having a bold face when any of its styles weighs at least QFont::Bold; an
    // unknown family has no styles and so gives false.
    for (const QString& style : QFontDatabase::styles(family))
        if (QFontDatabase::weight(family, style) >= QFont::Bold)
            return true;
    return false;
}

void InstallCjkFontFallbacks()
{
    // A function-local static is initialised only once, so later calls do nothing, and fonts
    // installed after the first call are never added.
    static const bool installed = [] {
        // Windows faces by their Chinese and their Latin names.
        const struct { QStringList windows; const QStringList& faces; } groups[] = {
            {{QStringLiteral("宋体"), QStringLiteral("新宋体"), QStringLiteral("仿宋"), QStringLiteral("仿宋_GB2312"),
              QStringLiteral("隶书"), QStringLiteral("SimSun"), QStringLiteral("NSimSun"), QStringLiteral("FangSong"),
              QStringLiteral("LiSu")},
             SerifFaces()},
            {{QStringLiteral("楷体"), QStringLiteral("楷体_GB2312"), QStringLiteral("KaiTi")}, KaiFaces()},
            {{QStringLiteral("黑体"), QStringLiteral("幼圆"), QStringLiteral("微软雅黑"), QStringLiteral("SimHei"),
              QStringLiteral("YouYuan"), QStringLiteral("Microsoft YaHei")},
             SansFaces()},
        };
        for (const auto& group : groups) {
            // The filtered list is computed once per group and shared by every Windows name in
            // that group.
            const QStringList faces = InstalledBoldFirst(group.faces);
            for (const QString& face : group.windows)
                QFont::insertSubstitutions(face, faces);
        }
        return true;
    }();
    (void)installed;
}
