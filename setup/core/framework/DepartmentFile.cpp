#include "setup/core/framework/DepartmentFile.h"

#include "setup/core/lists/NameFile.h"

#include "platform/core/TextFile.h"
#include "platform/core/TextWidth.h"
#include "school/formats/TextHelpers.h"

#include <QSet>

#include <algorithm>

namespace DepartmentFile {

namespace {
// A blank this far into the text or later ends a name.
constexpr int kBlankSeparatorWidth = 3;

qsizetype SkipSpaces(QStringView text, qsizetype at)
{
    while (at < text.size() && text[at].isSpace())
        ++at;
    return at;
}
} // namespace

QStringList Parse(QStringView text)
{
    // The lines were one text joined by blanks: a line end short of width 3 belongs to the name.
    QString joined = text.toString();
    std::replace(joined.begin(), joined.end(), QLatin1Char('\n'), QLatin1Char(' '));
    qsizetype end = joined.size();
    while (end > 0 && joined[end - 1].isSpace())
        --end;
    const QStringView body = QStringView(joined).first(end);

    QStringList names;
    QSet<QStringView> seen;
    qsizetype at = SkipSpaces(body, 0);
    while (at < body.size()) {
        qsizetype sep = at;
        int width = 0;
        while (sep < body.size() && body[sep] != QLatin1Char('\t')
               && !(body[sep] == QLatin1Char(' ') && width >= kBlankSeparatorWidth)) {
            width += GbkWidth(body[sep]);
            ++sep;
        }
        const QStringView name = body.sliced(at, sep - at);
        at = SkipSpaces(body, sep + 1);
        if (name.isEmpty() || width > MaxNameWidth || seen.contains(name))
            continue;
        const QString kept = name.toString();
        if (!HasNoReservedChars(kept, true))
            continue;
        seen.insert(name);
        names.append(kept);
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
