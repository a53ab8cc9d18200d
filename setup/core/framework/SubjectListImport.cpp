#include "setup/core/framework/SubjectListImport.h"

#include "setup/core/framework/GradeCounts.h"
#include "school/formats/NameSeparator.h"
#include "school/formats/TextHelpers.h"
#include "platform/core/TextWidth.h"

namespace SubjectListImport {

Result Parse(const QStringList& lines)
{
    QString text = GradeCounts::JoinLines(lines);

    Result result;
    while (!text.isEmpty()) {
        const NameSeparator sep = FindNameSeparator(text, false);
        const QString name = text.left(sep.nameEnd);
        text = text.mid(sep.restStart).trimmed();
        if (name.isEmpty())
            continue;
        if (GbkWidth(name) > MaxNameWidth)
            return {Result::TooLong, {}, {}};
        if (!HasNoReservedChars(name, true))
            return {Result::Reserved, {}, name};
        result.names.append(name);
        if (result.names.size() > MaxNames)
            return {Result::TooMany, {}, {}};
    }
    return result;
}

} // namespace SubjectListImport
