#include "setup/core/framework/DepartmentFile.h"

#include "platform/core/TextFile.h"
#include "setup/core/framework/GradeCounts.h"
#include "platform/core/TextWidth.h"
#include "school/formats/TextHelpers.h"

namespace DepartmentFile {

namespace {
// A blank this far into the text or later ends a name.
constexpr int kBlankSeparatorWidth = 3;

qsizetype SeparatorAt(const QString& text)
{
    const qsizetype tab = text.indexOf(QLatin1Char('\t'));
    qsizetype blank = text.indexOf(QLatin1Char(' '));
    while (blank >= 0 && GbkWidth(QStringView(text).left(blank)) < kBlankSeparatorWidth)
        blank = text.indexOf(QLatin1Char(' '), blank + 1);
    if (tab < 0)
        return blank;
    return blank < 0 ? tab : qMin(tab, blank);
}
} // namespace

QStringList Parse(const QStringList& lines)
{
    QString text = GradeCounts::JoinLines(lines);

    QStringList names;
    while (!text.isEmpty()) {
        const qsizetype sep = SeparatorAt(text);
        const QString name = sep < 0 ? text : text.left(sep);
        text = sep < 0 ? QString() : text.mid(sep + 1).trimmed();
        if (name.isEmpty() || GbkWidth(name) > MaxNameWidth || !HasNoReservedChars(name, true) || names.contains(name))
            continue;
        names.append(name);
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

QStringList Load(const QString& path)
{
    QStringList lines;
    if (!TextFile::ReadLines(path, &lines))
        return {};
    return Parse(lines);
}

bool Save(const QString& path, const QStringList& names)
{
    return TextFile::Write(path, Format(names));
}

} // namespace DepartmentFile
