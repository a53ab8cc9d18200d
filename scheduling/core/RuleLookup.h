#pragma once

#include <QString>
#include <QStringList>

// Lookups in the stored rule texts that the placement rules make. Positions are character
// indexes; the separators are reserved characters, so no search matches inside a name.
namespace sched {

// Whether the segment of marker (a range followed by "=") lists the cell key ("p_d"). The
// marker counts only at the start of the text or right after a "]", so "一=" is not found inside
// "初^一=" and "一.1=" not inside "初^一.1=" or "一.11=".
bool RuleListContains(const QString& ruleText, const QString& marker, const QString& key);
// Whether the teacher forbidden-cell list ("(" name "," cells "," ...) forbids (period, day).
bool IsTeacherForbiddenCell(const QString& list, const QString& teacher, int period, int day);
// Whether name is in a member list text ("a,b,c"); a list without "," is one member.
bool IsGroupMember(const QString& members, const QString& name);
// Whether the same-day list ("+a+b+") names the teacher.
bool IsSameDayListed(const QString& list, const QString& teacher);
// The names of a teacher part split at "+", without empty ones and "*".
QStringList TeacherNames(const QString& teacherPart);
// Whether two "+"-joined teacher parts share a name (empty names and "*" are none).
bool TeachersShareName(const QString& a, const QString& b);
// The limit of subject in a half-day list ("subject_limit", at most 30 entries, the first empty
// one ends it); -1 when none.
int HalfDayLimit(const QStringList& list, const QString& subject);
// The morning and afternoon lists of a grade rule text: for every item with a "." and a "^",
// (item up to its first "_" included) + limit, "s" skipped, at most 30 each.
void ParseGradeRuleLimits(const QString& ruleText, QStringList& morning, QStringList& afternoon);

struct DoublePeriodWant {
    QString subject;
    int groups = 0;
};
// The items with double periods wanted, in rule-text order. The count is the number between the
// item's "-" and its first "." (at most 9); "0" or no number wants none.
QList<DoublePeriodWant> DoublePeriodWants(const QString& ruleText);
// Trims; "" gives false; ";" becomes "" and a trailing ";" is removed (true).
bool StripTrailingSemicolon(QString& text);
// The lesson part of an item as placing it writes: subject "_" and the text after "=" (the text
// after "_" when there is no "="); "" for "", "-" or an item without "_".
QString ItemToDescriptor(const QString& item);

} // namespace sched
