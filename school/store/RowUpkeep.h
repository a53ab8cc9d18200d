#pragma once

#include "school/store/TimetableRows.h"

#include <QHash>
#include <QList>
#include <QString>
#include <QStringList>

#include <array>

class CDatabase;

// What the clearing of timetable rows spares.
enum class ClearContent {
    Unmarked = 1,    // clears the fields holding neither "(" nor "^"; weekend days only when shown
    NonUnified = 2,  // clears the fields holding no "("
    All = 3,         // clears every day field
};

namespace RowUpkeep {

// The day field (day 1..7) after clearing with content c under the weekend mode. With a
// changeDay (daily management, ChangeDay) a lesson cleared is recorded as removed on that day.
QString ClearedField(const QString& text, ClearContent c, int day, int weekendMode, const QString& changeDay = {});
TimetableRow ClearedRow(const TimetableRow& row, ClearContent c, int weekendMode, const QString& changeDay = {});

// The plain class names ("key.n") by ordinal for grade keys (up to "-1") and class counts
// ([0] grade count, [g+1] classes of grade g); index 0 is the first class.
QStringList PlainClassNames(const QStringList& gradeKeys, const QList<int>& classCounts);

// A day as the rows are laid out for it: the periods of each half (morning, afternoon, evening)
// and the days of the week.
struct DayLayout {
    std::array<int, 3> halves{};
    int days = 5;
    int Periods() const { return halves[0] + halves[1] + halves[2]; }
    bool operator==(const DayLayout&) const = default;
};

// Where old period i (0-based) of a day laid out as from stands under to: in the same half with
// the same number within it; -1 when its half has fewer periods now (or i is past the old day).
int RelaidPeriod(int i, const DayLayout& from, const DayLayout& to);

// The placed lessons (non-empty day fields) that a re-layout has no place for, and where they
// stood.
struct RelayoutLoss {
    struct Class {
        QString name;     // the old class (its ordinal when the rows did not name it)
        int lessons = 0;
    };
    struct Period {
        int half = 0;     // 0 morning, 1 afternoon, 2 evening; -1 past the old day
        int number = 0;   // within the half (within the day for -1), from 1
        int lessons = 0;
    };
    struct Day {
        int day = 0;      // 6 Saturday, 7 Sunday
        int lessons = 0;
    };
    QList<Class> classes;   // old classes that no new class takes
    QList<Period> periods;  // periods their halves lost, in the order of the old day
    QList<Day> days;        // days the week lost
    int unowned = 0;        // lessons in rows that belong to no old class (rows an older program left)
    int Total() const;
};

// The rows of a re-layout: every class of the new framework takes the rows of the old class of
// the same plain name, each period in its half with its number there (added periods blank, the
// periods a half lost dropped), the days the week lost emptied; a class without one stays blank.
struct RelayoutPlan {
    QList<TimetableRow> rows;   // the whole table in its new form
    RelayoutLoss lost;
};
// oldNames empty: the old classes are named by the memo of their first rows. renamedKeys maps an
// old grade key to the new key its classes are found under.
RelayoutPlan PlanRelayout(const QList<TimetableRow>& oldRows, const QStringList& oldNames, const DayLayout& oldDay,
                          int oldClassCount, const QStringList& newNames, const DayLayout& newDay,
                          const QHash<QString, QString>& renamedKeys = {});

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

// Clears count rows from a 0-based position by the content rule (dated with changeDay as
// ClearedField), in one transaction; rows past the table's end are not there to clear. Throws
// DbError (nothing changed).
void ClearRows(CDatabase& db, int firstPosition, int count, ClearContent c, int weekendMode,
               const QString& changeDay = {});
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
