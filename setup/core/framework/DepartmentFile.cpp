#include "setup/core/framework/DepartmentFile.h"

#include "setup/core/lists/NameFile.h"

#include "platform/core/TextFile.h"
#include "platform/core/TextWidth.h"
#include "school/formats/NameSeparator.h"
#include "school/formats/TextHelpers.h"

#include <QSet>

#include <algorithm>

namespace DepartmentFile {

namespace {
// A blank this far into the text or later ends a name.
constexpr int kBlankSeparatorWidth = 3;
} // namespace

QStringList Parse(QStringView text)
{
    // The lines were one text joined by blanks: a line end reads as a blank, so one short of
    // width 3 belongs to the name.
    auto blank = [](QChar ch) { return ch == QLatin1Char(' ') || ch == QLatin1Char('\n'); };
    qsizetype end = text.size();
    while (end > 0 && text[end - 1].isSpace())
        --end;
    const QStringView body = text.first(end);

    QStringList names;
    // Views into the text, or into the kept name when its line ends had to become blanks.
    QSet<QStringView> seen;
    seen.reserve(std::min<qsizetype>(body.size() / 8, 1 << 16));
    qsizetype at = SkipSpaces(body, 0);
    while (at < body.size()) {
        qsizetype sep = at;
        int width = 0;
        bool lineEnd = false;
        while (sep < body.size() && body[sep] != QLatin1Char('\t')
               && !(blank(body[sep]) && width >= kBlankSeparatorWidth)) {
            lineEnd = lineEnd || body[sep] == QLatin1Char('\n');
            width += GbkWidth(body[sep]);
            ++sep;
        }
        const QStringView piece = body.sliced(at, sep - at);
        at = SkipSpaces(body, sep + 1);
        if (piece.isEmpty() || width > MaxNameWidth)
            continue;
        QString kept;
        QStringView name = piece;
        if (lineEnd) {
            kept = piece.toString();
            std::replace(kept.begin(), kept.end(), QLatin1Char('\n'), QLatin1Char(' '));
            name = kept;
        }
        if (!HasNoReservedChars(name, true) || seen.contains(name))
            continue;
        if (!lineEnd)
            kept = piece.toString();
        names.append(std::move(kept));
        // The moved string keeps its characters where they were.
        seen.insert(lineEnd ? QStringView(names.constLast()) : name);
    }
    return names;
}

QString Format(const QStringList& names)
{
    QString text;
    for (const QString& name : names)
        text += name + QLatin1Char('\t');
    return text;
}

QStringList Load(const QString& path, IPrompts& prompts)
{
    QString text;
    if (NameFile::Read(path, prompts, &text) != NameFile::Outcome::Read)
        return {};
    return Parse(text);
}

bool Save(const QString& path, const QStringList& names)
{
    return TextFile::Write(path, Format(names));
}

} // namespace DepartmentFile
