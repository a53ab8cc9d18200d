/*
 * Validates and normalises the grade and class names typed or stored in the class tree. Stored
 * names pass through ClassNameRule, and typed ones through CleanTreeName, then CheckTreeName, then
 * NameCheckMessage for the balloon. RenamedGradeKey rebuilds a key around a new grade name.
 */
#include "view/core/trees/TreeNameRules.h"

#include "school/formats/GradeKey.h"
#include "school/formats/SharedTexts.h"
#include "school/formats/TextHelpers.h"
#include "platform/core/TextWidth.h"
#include "view/core/trees/TreeTexts.h"

namespace TreeNameRules {

QString DefaultClassName(int n)
{
    // For n = 3 this gives " 3 ".
    return QStringLiteral(" %1 ").arg(n);
}

QString ClassNameRule(const QString& piece, int n)
{
    if (piece.isEmpty() || !HasNoReservedChars(piece, true))
        return DefaultClassName(n);
    // Only a name that passed both checks is cut, so the result is never empty.
    return CutToWidth(piece, MaxNameWidth);
}

QString CleanTreeName(const QString& text, bool isGrade)
{
    QString s = text;
    int end = s.size();
    // Trailing white space is cut by index first, then RemoveBlanks removes the blanks that are
    // left.
    while (end > 0 && s.at(end - 1).isSpace())
        --end;
    s.truncate(end);
    RemoveBlanks(s);
    if (isGrade)
        s = GradeKey::Parse(s).Grade();
    return s;
}

NameCheck CheckTreeName(const QString& text)
{
    // The checks run in order: a name that is too long and also holds a reserved character reports
    // NameTooLong.
    if (text.isEmpty())
        return NameEmpty;
    if (GbkWidth(text) > MaxNameWidth)
        return NameTooLong;
    if (!HasNoReservedChars(text, true))
        return NameReserved;
    return NameValid;
}

QString NameCheckMessage(NameCheck result, bool isGrade)
{
    switch (result) {
    case NameEmpty:
        return isGrade ? TreeTexts::GradeNameEmpty : TreeTexts::ClassNameEmpty;
    case NameTooLong:
        return isGrade ? TreeTexts::GradeNameTooLong : TreeTexts::ClassNameTooLong;
    case NameReserved:
        // The message starts with the list of reserved characters, and the suffix follows on its
        // own line.
        return ReservedNameChars
            + (isGrade ? TreeTexts::GradeNameReservedSuffix : TreeTexts::ClassNameReservedSuffix);
    case NameValid:
        break;
    }
    // NameValid gives an empty string, and so does any value outside the enum.
    return {};
}

QString Trimmed(const QString& text)
{
    return text.trimmed();
}

QString RenamedGradeKey(const QString& oldKey, const QString& newName)
{
    return GradeKey::Parse(oldKey).WithGrade(newName).ToString();
}

} // namespace TreeNameRules
