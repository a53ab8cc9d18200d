#pragma once

#include <QList>
#include <QString>

class CDatabase;

// Saving what can still be read of a damaged database file into a new one.
namespace Rescue {

struct TableResult {
    QString table;
    qint64 saved = 0;  // rows read and written into the new database
    qint64 blanks = 0; // unreadable rows between readable ones, kept as empty rows in their slots
    bool restLost = false; // the rows after the last saved one could not be read (all of them when saved is 0)
    qint64 appended = 0;   // empty rows added after the copy so that every class has its rows
};

// Failed reads after which the rest of a table is given up as unreadable.
constexpr int FailedReadsPerTable = 4096;

// True when damaged still names at least one of the program's tables: there is something to save.
bool HasReadableTables(CDatabase& damaged);

// Copies the readable rows of every table of the program from damaged into target, which holds a
// new database's tables, row by row in table order, each row with its order number. An unreadable
// stretch of rows is stepped over; in the tables whose rows are slots (the timetable rows, the
// grades, the settings rows) it becomes empty rows, so that the rows after it keep their places,
// and the settings rows are made up to nine, also when their table is gone. The reads of each
// table are bounded: one a row saved, at most 2 x 64 for each unreadable stretch, and a table
// gives up its rest after FailedReadsPerTable failed reads. One transaction on target.
QList<TableResult> CopyReadableRows(CDatabase& damaged, CDatabase& target);

} // namespace Rescue
