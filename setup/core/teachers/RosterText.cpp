#include "setup/core/teachers/RosterText.h"

#include "school/formats/NameSeparator.h"
#include "school/formats/TextHelpers.h"

#include <algorithm>

namespace RosterText {

namespace {
// Whether text holds anything but separators and white space, that is, another name.
bool HoldsAName(QStringView text)
{
    return std::any_of(text.begin(), text.end(), [](QChar ch) {
        return !ch.isSpace() && ch != QLatin1Char(',') && ch != QChar(0xFF0C);
    });
}
} // namespace

ReadResult Parse(QStringView text)
{
    ReadResult result;
    qsizetype at = 0;
    while (at < text.size()) {
        // A name cannot start at a separator that always ends one: skip it without a search.
        if (IsHardSeparator(text[at])) {
            ++at;
            continue;
        }
        const QStringView rest = text.sliced(at);
        const NameSeparator sep = FindNameSeparator(rest, true, MaxReadNameWidth);
        if (sep.nameWidth > MaxReadNameWidth) {
            result = {};
            result.status = ReadResult::Status::TooLong;
            return result;
        }
        const QStringView name = rest.first(sep.nameEnd).trimmed();
        at += sep.restStart;
        if (name.isEmpty())
            continue;
        if (!HasNoReservedChars(name, true)) {
            result = {};
            result.status = ReadResult::Status::Reserved;
            result.badName = name.toString();
            return result;
        }
        result.names << name.toString();
        if (result.names.size() >= MaxNames) {
            result.capped = HoldsAName(text.sliced(at));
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
