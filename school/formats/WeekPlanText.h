#pragma once

#include <QList>
#include <QString>

// The week plan text of a teacher: "(1) " gradekey "." classno ">" head, then for each further
// entry "  (" n ") " gradekey "." classno ">" head; "-" when there is none.

struct WeekPlanEntry {
    QString gradeKey;
    int classNo = 0;
    QString head;           // subject "_" periods [ "=" earlier teachers ]
    bool operator==(const WeekPlanEntry&) const = default;
};

// The grade text of one grade as the week plan rebuild needs it.
struct GradeAssignmentSource {
    QString gradeKey;
    QString gradeMember;
    int classCount = 0;
};

// The entries of name in every class part of every grade, in grade order, class order and item
// order; the whole-grade part and a class without its marker give none.
QList<WeekPlanEntry> CollectWeekPlanEntries(const QList<GradeAssignmentSource>& grades,
                                            const QString& name);
// The entries written out; "-" when there are none.
QString WriteWeekPlan(const QList<WeekPlanEntry>& entries);
// The text a rebuild stores: WriteWeekPlan, except that an empty stored text stays empty while
// there are no entries.
QString RebuiltWeekPlan(const QString& storedText, const QList<WeekPlanEntry>& entries);
// The entries of a stored text; "-", "" and garbage give none (a garbled entry is skipped).
QList<WeekPlanEntry> ReadWeekPlan(const QString& text);
// Whether the teacher has anything to schedule ("" and "-" have not).
bool HasWeekPlan(const QString& text);
