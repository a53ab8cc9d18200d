#include "setup/core/teachers/RosterText.h"

#include "school/formats/NameSeparator.h"
#include "school/formats/TextHelpers.h"

namespace RosterText {

ReadResult Parse(const QStringList& lines)
{
    ReadResult result;
    QString text;
    for (const QString& line : lines)
        text += line + QLatin1Char(',');
    while (!text.isEmpty()) {
        const NameSeparator sep = FindNameSeparator(text, true);
        if (sep.nameWidth > MaxReadNameWidth) {
            result = {};
            result.status = ReadResult::Status::TooLong;
            return result;
        }
        const QString name = text.left(sep.nameEnd).trimmed();
        text = text.mid(sep.restStart);
        if (name.isEmpty())
            continue;
        if (!HasNoReservedChars(name, true)) {
            result = {};
            result.status = ReadResult::Status::Reserved;
            result.badName = name;
            return result;
        }
        result.names << name;
        if (result.names.size() >= MaxNames) {
            result.capped = true;
            break;
        }
    }
    return result;
}

QString Format(const QStringList& names)
{
    QString text;
    for (const QString& name : names)
        text += name + QLatin1Char('\t');
    return text;
}

} // namespace RosterText
