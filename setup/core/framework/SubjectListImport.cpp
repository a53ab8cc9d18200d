#include "setup/core/framework/SubjectListImport.h"

#include "school/formats/NameSeparator.h"
#include "school/formats/TextHelpers.h"

namespace SubjectListImport {

Result Parse(QStringView text)
{
    // Each name is taken from the text trimmed at both ends, as when the lines were one text.
    qsizetype end = text.size();
    while (end > 0 && text[end - 1].isSpace())
        --end;
    const QStringView body = text.first(end);

    Result result;
    qsizetype at = SkipSpaces(body, 0);
    while (at < body.size()) {
        // A name cannot start at a separator that always ends one: skip it without a search.
        if (IsHardSeparator(body[at])) {
            at = SkipSpaces(body, at + 1);
            continue;
        }
        const QStringView rest = body.sliced(at);
        const NameSeparator sep = FindNameSeparator(rest, false, MaxNameWidth);
        if (sep.nameWidth > MaxNameWidth)
            return {Result::TooLong, {}, {}};
        const QStringView name = rest.first(sep.nameEnd);
        at = SkipSpaces(body, at + sep.restStart);
        if (name.isEmpty())
            continue;
        if (!HasNoReservedChars(name, true))
            return {Result::Reserved, {}, name.toString()};
        result.names.append(name.toString());
        if (result.names.size() > MaxNames)
            return {Result::TooMany, {}, {}};
    }
    return result;
}

} // namespace SubjectListImport
