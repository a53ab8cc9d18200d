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

// A refusal names the entry and its line, so that the user can find it in the file.
ReadResult Refused(ReadResult::Status status, QStringView text, qsizetype at, QStringView entry)
{
    ReadResult result;
    result.status = status;
    result.badName = entry.toString();
    result.badLine = int(text.first(at).count(QLatin1Char('\n'))) + 1;
    return result;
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
            // The search stopped at the limit; the whole entry runs to its own separator.
            const QStringView entry = rest.first(FindNameSeparator(rest, true).nameEnd).trimmed();
            return Refused(ReadResult::Status::TooLong, text, at, entry);
        }
        const QStringView name = rest.first(sep.nameEnd).trimmed();
        if (name.isEmpty()) {
            at += sep.restStart;
            continue;
        }
        if (!HasNoReservedChars(name, true))
            return Refused(ReadResult::Status::Reserved, text, at, name);
        at += sep.restStart;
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
