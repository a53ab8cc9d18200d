#pragma once

#include <QList>
#include <QString>
#include <QStringList>

#include "school/formats/ForbiddenCellText.h"

// The teacher's forbidden cells (DisablePos): period immediately followed by the one-digit day,
// joined by "," (11 = period 1 Monday, 103 = period 10 Wednesday); "" for none. And the same-day
// wish (WantTogether) with the lists the view builds from both.

// The cells; "" and garbage give none (a malformed cell is skipped).
QList<CellPos> ReadDisablePos(const QString& text);
// The cells in ascending period, then day, joined by ","; duplicates written once.
QString WriteDisablePos(const QList<CellPos>& cells);

struct TeacherRuleSource {
    QString name;
    QString disablePos;
    bool wantTogether = false;
};
// The teacher forbidden-cell list: "(" name "," DisablePos "," for every named teacher with
// cells, in the given order.
QString BuildTeacherForbiddenList(const QList<TeacherRuleSource>& teachers);
// Appends one teacher's entry (nothing for an empty name or DisablePos).
void AppendTeacherForbiddenEntry(QString& list, const QString& name, const QString& disablePos);
// Whether the list forbids the cell for teacher name (only that teacher's entry is searched).
bool IsTeacherCellForbidden(const QString& list, const QString& name, int period, int day);
// The DisablePos text of name's entry in the list; "" when it has none.
QString TeacherForbiddenEntry(const QString& list, const QString& name);

// The same-day list: "+" then name "+" for every flagged teacher; "+" when none.
QString BuildSameDayList(const QList<TeacherRuleSource>& teachers);
// Whether name is in the same-day list.
bool IsSameDayTeacher(const QString& list, const QString& name);
// The teachers page shows a flagged teacher as name "__y".
QString SameDayLabel(const QString& name, bool wantTogether);
// The name of a label and its flag.
QString NameOfSameDayLabel(const QString& label, bool* wantTogether);
