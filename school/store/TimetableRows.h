#pragma once

#include <QList>
#include <QSet>
#include <QString>
#include <QStringList>

#include <array>

class CDatabase;

// The timetable rows of Wendrix by 0-based position in table order, read from one in-memory
// mirror that is loaded once and read again only when the database has changed since. Every
// write of the table goes through the functions below, which keep the mirror current.
struct TimetableRow {
    std::array<QString, 7> day;  // Monday .. Sunday
    QString memo;
};

namespace TimetableRows {

QList<TimetableRow> ReadAll(CDatabase& db);
int Count(CDatabase& db);
// The row at a 0-based position; false when there is none.
bool ReadAt(CDatabase& db, int position, TimetableRow* row);
// The id of every row in table order; position i is ids[i].
QList<qint64> Ids(CDatabase& db);
// Writes one day field (day 1..7) of the row with this id; throws DbError on failure.
void WriteDay(CDatabase& db, qint64 id, int day, const QString& text);
// Writes a whole row; throws DbError on failure.
void WriteRow(CDatabase& db, qint64 id, const TimetableRow& row);
// Writes rows.size() consecutive rows from a 0-based position, in one transaction. FALSE (nothing
// written) when the table ends before the last of them; throws DbError on failure.
bool WriteRows(CDatabase& db, int firstPosition, const QList<TimetableRow>& rows);
// Whether the periods rows from firstPosition are the own rows of the class called name, under a
// framework whose classes are classNames: all are in the table, the first names this class or
// none of them, and no later one names any of them. Rows laid out for other numbers (a framework
// saved without its rows by an older program) put another class's first row among them, and a
// write of this class would run into it.
bool ClassRowsFit(const QList<TimetableRow>& rows, int firstPosition, int periods, const QString& name,
                  const QSet<QString>& classNames);
// The first class (1-based ordinal of classNames) whose rows are not its own; 0 when all are.
int FirstMisfitClass(const QList<TimetableRow>& rows, int periods, const QStringList& classNames);

} // namespace TimetableRows
