#pragma once

#include <QString>
#include <QStringList>

class CRenameLog;

// The member list text of a subject or teacher group: names joined by ","; "-" or "" when there
// are none. No member is empty; a row that an older deletion left with an empty piece ("A,,C")
// reads as the names it holds.

// The member names; "-" and "" give none, an empty piece gives no member.
QStringList ReadMemberList(const QString& text);
// The names that are not empty, joined by ","; "" when there are none (the teacher pages' form
// in memory). Every member list is built here.
QString JoinMemberList(const QStringList& names);
// As JoinMemberList, but "-" when there are none (the stored form).
QString WriteMemberList(const QStringList& names);
// Whether name is one of the members.
bool MemberListContains(const QString& text, const QString& name);
// Applies the whole log at once to every member (a swap stays a swap). A deleted member leaves
// the list ("A,B,C" less B is "A,C"); a list of only that member becomes "". Returns whether
// text changed.
bool RenameInMemberList(QString& text, const CRenameLog& log);
