#include "shell/core/password/InputRules.h"

#include "shell/core/ShellTexts.h"
#include "school/formats/SharedTexts.h"
#include "school/formats/TextHelpers.h"

namespace InputRules {

QString CaptionFor(const QString& prefix, int limit, const QString& text, bool atOpening)
{
    const int remaining = limit - CountChars(text.trimmed());
    return prefix + (atOpening ? ShellTexts::InputCounterAtOpening : ShellTexts::InputCounter).arg(remaining);
}

bool OkEnabled(int trimmedCount, int limit, bool allowAnyCount)
{
    return allowAnyCount || (trimmedCount >= 1 && trimmedCount <= limit);
}

int MaxLengthFor(const QString& text, int limit)
{
    const int count = CountChars(text.trimmed());
    if (!text.trimmed().isEmpty() && count <= limit)
        return int(text.size()) + (limit - count);
    // An edit of blanks only is not limited, so a leading blank cannot lock it; one beyond
    // the limit takes nothing more.
    return text.trimmed().isEmpty() ? -1 : int(text.size());
}

QString ReservedRefusal(const QString& text)
{
    if (HasNoReservedChars(text, true))
        return QString();
    return ShellTexts::ReservedRefusalHead + ReservedNameChars + ShellTexts::ReservedRefusalTail;
}

} // namespace InputRules
