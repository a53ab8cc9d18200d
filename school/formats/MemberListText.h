#pragma once

#include <QString>
#include <QStringList>

class CRenameLog;

// The member list text of a subject or teacher group: names joined by ","; "-" or "" when there
// are none. A piece may be empty (left by an older deletion).

// The member names; "-" and "" give none.
QStringList ReadMemberList(const QString& text);
// The names joined by ","; "-" when the joined text would be empty.
QString WriteMemberList(const QStringList& names);
// Whether name is one of the members.
bool MemberListContains(const QString& text, const QString& name);
// Applies the whole log at once to every member (a swap stays a swap). A deleted member leaves an
// empty piece ("A,,C"); a list of only that member becomes "". Returns whether text changed.
bool RenameInMemberList(QString& text, const CRenameLog& log);
