#include "platform/widgets/TextLayerFaces.h"

#include "platform/widgets/CjkFamilies.h"
#include "platform/widgets/FontFallback.h"

#include <QFont>
#include <QFontDatabase>
#include <QHash>
#include <QRawFont>
#include <QSet>

namespace {

struct FaceCheck {
    bool chinese = false;   // draws the ideographs of a timetable
    bool apart = false;     // no radical or other earlier character shares an ideograph's glyph
};

QString CodeRange(char32_t first, char32_t last)
{
    QString text;
    for (char32_t c = first; c <= last; ++c)
        text += QChar(char16_t(c));
    return text;
}

FaceCheck Check(const QString& family)
{
    static QHash<QString, FaceCheck> checked;
    const auto it = checked.constFind(family);
    if (it != checked.constEnd())
        return *it;
    FaceCheck check;
    QFont font(family);
    font.setPixelSize(64);
    font.setStyleStrategy(QFont::NoFontMerging);   // the family's own character map, no fallback
    const QRawFont raw = QRawFont::fromFont(font);
    if (raw.isValid()) {
        check.chinese = true;
        for (const QChar ch : QStringLiteral("一二文生音高老语"))
            check.chinese = check.chinese && raw.supportsCharacter(ch);
        // Every CJK character coded before the ideographs (the supplement and Kangxi radicals,
        // strokes, symbols) would be the name a PDF gives a glyph it shares with one.
        static const QString radicals = CodeRange(0x2E80, 0x33FF);
        static const QString ideographs = CodeRange(0x3400, 0x4DBF) + CodeRange(0x4E00, 0x9FFF);
        QSet<quint32> radicalGlyphs;
        for (const quint32 g : raw.glyphIndexesForString(radicals))
            if (g != 0)
                radicalGlyphs.insert(g);
        check.apart = true;
        if (!radicalGlyphs.isEmpty())
            for (const quint32 g : raw.glyphIndexesForString(ideographs))
                check.apart = check.apart && !radicalGlyphs.contains(g);
    }
    checked.insert(family, check);
    return check;
}

// The CJK families that the set-up installs, plain Song first as the settings' default body.
const QStringList& InstalledStandIns()
{
    static const QStringList faces = {CjkFamilies::UMing, CjkFamilies::UKai,
                                      CjkFamilies::ZenHei, CjkFamilies::MicroHei};
    return faces;
}

} // namespace

bool PrintsIdeographsApart(const QString& family)
{
    const FaceCheck check = Check(family);
    return check.chinese && check.apart;
}

QStringList PrintFamilies(const QString& face)
{
    static QHash<QString, QStringList> chosen;
    const auto known = chosen.constFind(face);
    if (known != chosen.constEnd())
        return *known;
    InstallCjkFontFallbacks();
    QStringList families;
    const auto chinese = [&](const QStringList& candidates) {
        for (const QString& c : candidates) {
            if (!QFontDatabase::hasFamily(c))
                continue;
            const FaceCheck check = Check(c);
            if (check.chinese && check.apart)
                return c;
            // A face without Chinese keeps drawing the other characters in the user's choice.
            if (!check.chinese && check.apart && families.isEmpty())
                families.append(c);
        }
        return QString();
    };
    QString cjk = chinese(QStringList{face} + QFont::substitutes(face));
    if (cjk.isEmpty())
        cjk = chinese(InstalledStandIns());
    if (cjk.isEmpty())
        cjk = chinese(QFontDatabase::families(QFontDatabase::SimplifiedChinese));
    if (!cjk.isEmpty())
        families.append(cjk);
    if (families.isEmpty())
        families.append(face);
    chosen.insert(face, families);
    return families;
}
