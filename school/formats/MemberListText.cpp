/*
 * Reads, builds and renames the comma-joined member lists. JoinMemberList drops empty names, and
 * WriteMemberList adds the "-" mark when none are left.
 */
#include "school/formats/MemberListText.h"

#include "school/formats/RenameLog.h"
#include "school/formats/SharedTexts.h"

QStringList ReadMemberList(const QString& text)
{
    if (text.isEmpty() || text == EmptyTextMark)
        return {};
    // Empty pieces are skipped, so "A,,C" reads as A and C.
    return text.split(QLatin1Char(','), Qt::SkipEmptyParts);
}

QString JoinMemberList(const QStringList& names)
{
    QStringList members = names;
    members.removeAll(QString());
    return members.join(QLatin1Char(','));
}

QString WriteMemberList(const QStringList& names)
{
    const QString text = JoinMemberList(names);
    return text.isEmpty() ? EmptyTextMark : text;
}

bool MemberListContains(const QString& text, const QString& name)
{
    return !name.isEmpty() && ReadMemberList(text).contains(name);
}

bool RenameInMemberList(QString& text, const CRenameLog& log)
{
    if (text.isEmpty() || text == EmptyTextMark || log.IsEmpty())
        return false;
    // Every member is mapped once, so a swap of two names stays a swap.
    QStringList names = text.split(QLatin1Char(','));
    // A deleted member maps to "" and JoinMemberList drops it. A list of only that member becomes
    // "".
    for (QString& name : names)
        name = log.Map(name);
    const QString renamed = JoinMemberList(names);
    // Empty pieces are dropped even when no name changed, so "A,,C" becomes "A,C" and counts as a
    // change.
    if (renamed == text)
        return false;
    text = renamed;
    return true;
}
