#pragma once

#include <QList>
#include <QString>

class CDatabase;

// Saving what can still be read of a damaged database file into a new one.
namespace Rescue {

// Rows numbered first to last.
struct RowRun {
    qint64 first = 0;
    qint64 last = 0;
    bool operator==(const RowRun&) const = default;
};

struct TableResult {
    QString table;
    qint64 saved = 0;  // rows read and written into the new database
    qint64 blanks = 0; // rows missing between readable ones, kept as empty rows in their slots
    QList<RowRun> blankRuns; // the numbers of those empty rows (the made-up settings rows among them)
    QList<qint64> lostBefore; // elsewhere, the places in the new table before which rows could not be read
    bool restLost = false; // the rows after the last saved one could not be read (all of them when saved is 0)
    qint64 restFrom = 0;   // then the first of those rows: its number in a table of slots, else its place
    qint64 room = 0;        // the highest row number the table can have: the settings rows, or what the file can hold
    qint64 misnumbered = 0; // rows read under a number the table cannot have there: damaged data, not copied
    qint64 appended = 0;   // empty rows added after the copy so that every class has its rows
    qint64 garbled = 0;    // among the blanks, rows read whose values their row cannot hold

    // Whether row number id of the new table is an empty row that stands for an unread one.
    bool IsBlank(qint64 id) const;
    // Counts row number id among the empty rows (once), its run kept in order.
    void AddBlank(qint64 id);
};

// Failed reads after which the rest of a table is given up as unreadable.
constexpr int FailedReadsPerTable = 4096;

// True when damaged still names at least one of the program's tables: there is something to save.
bool HasReadableTables(CDatabase& damaged);

// Copies the readable rows of every table of the program from damaged into target, which holds a
// new database's tables, row by row in table order, each row with its order number. The program
// numbers a table's rows from 1 as it appends them, so no row can be numbered above what the
// table can hold (the nine settings rows, else the rows that the damaged file's bytes leave room
// for), and a row read under a higher number than the one asked for must be found again under its
// number and, in the timetable rows, lie within the rows that the grades' classes can have (when
// the grade table was read whole). A row that fails this is damage and is left out. An unreadable
// stretch of rows is stepped over. In the tables whose rows are slots (the timetable rows, the
// grades, the settings rows) the numbers missing before a row read become empty rows, so that the
// rows after them keep their places, and the settings rows missing are made up empty in their
// slots, also when their table is gone. So no table gets more rows than it can hold. The reads of
// each table are bounded: one a row saved, two for a row read under a higher number, at most
// 2 x 64 for each unreadable stretch, and a table gives up its rest after FailedReadsPerTable
// failed reads. One transaction on target; the results come in the order of
// Schema::RequiredTables.
QList<TableResult> CopyReadableRows(CDatabase& damaged, CDatabase& target);

} // namespace Rescue
