#pragma once

#include "school/store/TimetableRows.h"

#include <QList>
#include <QString>
#include <QStringList>

class CDatabase;

// What the clearing of timetable rows spares.
enum class ClearContent {
    Unmarked = 1,    // clears the fields holding neither "(" nor "^"; weekend days only when shown
    NonUnified = 2,  // clears the fields holding no "("
    All = 3,         // clears every day field
};

namespace RowUpkeep {

// The day field (day 1..7) after clearing with content c under the weekend mode.
QString ClearedField(const QString& text, ClearContent c, int day, int weekendMode);
TimetableRow ClearedRow(const TimetableRow& row, ClearContent c, int weekendMode);

// The plain class names ("key.n") by ordinal for grade keys (up to "-1") and class counts
// ([0] grade count, [g+1] classes of grade g); index 0 is the first class.
QStringList PlainClassNames(const QStringList& gradeKeys, const QList<int>& classCounts);

// The rows of a re-layout: every class of the new framework takes the rows of the old class of
// the same plain name, cut or padded to the new periods a day; a class without one stays blank.
struct RelayoutPlan {
    QList<TimetableRow> rows;   // the whole table in its new form
    QStringList lostClasses;    // old classes holding lessons that no new class takes
};
// oldNames empty: the old classes are named by the memo of their first rows.
RelayoutPlan PlanRelayout(const QList<TimetableRow>& oldRows, const QStringList& oldNames, int oldPeriods,
                          int oldClassCount, const QStringList& newNames, int newPeriods);

// The periods a day for which the rows are laid out, as the rows themselves show it: the one
// number under which every memo naming a class stands at that class's first row, with some
// class after the first so named; else the row count as a whole multiple of the class count
// (a rebuilt table's spare row allowed). 0 when the rows show neither.
int PeriodsShownByRows(const QList<TimetableRow>& rows, const QStringList& classNames);

// The grades that the rows name, in the order of the rows: every memo that is a plain class name
// "key.n" (n from 1 to maxClasses) gives its grade at least n classes. A class whose first row
// was lost still counts when a later class of its grade is named.
struct NamedGrade {
    QString key;
    int classes = 0;
    bool operator==(const NamedGrade&) const = default;
};
QList<NamedGrade> GradesNamedByRows(const QList<TimetableRow>& rows, int maxClasses);

} // namespace RowUpkeep

namespace TimetableRows {

// Clears count rows from a 0-based position by the content rule, in one transaction; rows past
// the table's end are not there to clear. Throws DbError (nothing changed).
void ClearRows(CDatabase& db, int firstPosition, int count, ClearContent c, int weekendMode);
// Blanks every row, memo included.
void BlankAll(CDatabase& db);
// Blanks every row and gives the table rowCount rows for the framework: surplus rows are
// deleted; a short table gets the missing rows and one spare row. The first row of every class
// names it in its memo (names by ordinal, periods rows a class). One transaction.
void Resize(CDatabase& db, int periods, const QStringList& classNames);
// Replaces the whole table by rows (appending rows as needed, deleting none), in one transaction;
// a CourseTemp left behind by an older program is dropped in it.
void ReplaceAll(CDatabase& db, const QList<TimetableRow>& rows);

} // namespace TimetableRows
