/*
 * Reads and writes the Wendrix rows through one process-wide cache of a single reading. current
 * returns that cache when it belongs to the same database object and the same DbVersion; otherwise
 * it reads the table again in id order. Writes made outside a transaction patch the cache through
 * keepCurrent, but only when it was current just before the write; otherwise the cache is dropped.
 * Positions are 0-based indexes in id order, and ids maps each position to its row key.
 */
#include "school/store/TimetableRows.h"

#include "platform/core/Database.h"

namespace TimetableRows {

namespace {
// Index d holds day d + 1, in the same order as columns 1 to 7 of the SELECT.
const char* const kDayColumns[7] = {"Monday", "Tuesday", "Wednesday", "Thursday", "Friday", "Saturday", "Sunday"};

// The rows as last read, with the version of the database they belong to. A reading made inside
// a transaction is not kept: a rollback would leave it wrong.
struct Mirror {
    const CDatabase* db = nullptr;
    DbVersion version;
    bool kept = false;
    QList<TimetableRow> rows;
    QList<qint64> ids;
};

Mirror& mirror()
{
    // There is one mirror for every database; reading another database replaces it.
    static Mirror m;
    return m;
}

const Mirror& current(CDatabase& db)
{
    Mirror& m = mirror();
    const DbVersion version = db.Version();
    // The version comparison also catches writes made to the same database through other code.
    if (m.kept && m.db == &db && m.version == version)
        return m;
    m.kept = false;
    m.rows.clear();
    m.ids.clear();
    const auto result = db.Query(QStringLiteral(
        "SELECT id,Monday,Tuesday,Wednesday,Thursday,Friday,Saturday,Sunday,Memo FROM Wendrix ORDER BY id"));
    m.rows.reserve(result.size());
    m.ids.reserve(result.size());
    for (const DbRow& r : result) {
        TimetableRow row;
        for (int d = 0; d < 7; ++d)
            row.day[size_t(d)] = r.value(d + 1).toString();
        row.memo = r.value(8).toString();
        m.rows.append(row);
        m.ids.append(r.value(0).toLongLong());
    }
    m.db = &db;
    m.version = version;
    // A reading taken inside a transaction is used once but not kept, so the next call reads the
    // table again.
    m.kept = db.transactionDepth() == 0;
    return m;
}

// After a committed write that the mirror was current for, the mirror takes the new rows
// instead of reading the table again. A write inside a transaction needs nothing: the count of
// changed rows has moved on, so the next reading goes to the table.
template <typename Patch>
void keepCurrent(CDatabase& db, const DbVersion& before, Patch patch)
{
    Mirror& m = mirror();
    // The patch applies only if nothing else changed the database between the cached reading and
    // this write.
    if (m.kept && m.db == &db && m.version == before && db.transactionDepth() == 0) {
        patch(m);
        m.version = db.Version();
    } else {
        m.kept = false;
    }
}

void writeDay(CDatabase& db, qint64 id, int day, const QString& text)
{
    // Only day numbers 1 to 7 name a column; anything else throws before the database is touched.
    if (day < 1 || day > 7)
        throw DbError(QStringLiteral("星期 %1 不存在。").arg(day));
    db.Execute(QStringLiteral("UPDATE Wendrix SET %1=? WHERE id=?").arg(QLatin1String(kDayColumns[day - 1])), {text, id});
}

// Only the fields that differ are written: a field the program read from a legacy code page or
// a BLOB keeps its stored bytes unless its text changed.
void writeRow(CDatabase& db, qint64 id, const TimetableRow& row)
{
    const QList<DbRow> stored = db.Query(
        QStringLiteral("SELECT Monday,Tuesday,Wednesday,Thursday,Friday,Saturday,Sunday,Memo FROM Wendrix WHERE id=?"), {id});
    QStringList sets;
    QVariantList params;
    for (int i = 0; i < 8; ++i) {
        const QString& value = i < 7 ? row.day[size_t(i)] : row.memo;
        // If the row is missing, stored is empty and every field is written. A stored NULL is
        // always rewritten, even when the new text is empty.
        const QVariant old = stored.value(0).value(i);
        if (!stored.isEmpty() && !old.isNull() && old.toString() == value)
            continue;
        sets << (i < 7 ? QLatin1String(kDayColumns[i]) : QLatin1String("Memo")) + QStringLiteral("=?");
        params << value;
    }
    if (sets.isEmpty())
        return;
    params << id;
    db.Execute(QStringLiteral("UPDATE Wendrix SET %1 WHERE id=?").arg(sets.join(QLatin1Char(','))), params);
}
} // namespace

QList<TimetableRow> ReadAll(CDatabase& db)
{
    return current(db).rows;
}

int Count(CDatabase& db)
{
    return int(current(db).rows.size());
}

bool ReadAt(CDatabase& db, int position, TimetableRow* row)
{
    const Mirror& m = current(db);
    if (position < 0 || position >= m.rows.size())
        return false;
    *row = m.rows[position];
    return true;
}

QList<qint64> Ids(CDatabase& db)
{
    return current(db).ids;
}

void WriteDay(CDatabase& db, qint64 id, int day, const QString& text)
{
    // Inside a caller's transaction, the write goes straight to the table and the mirror is left
    // alone.
    if (db.transactionDepth() > 0)
        return writeDay(db, id, day, text);
    const DbVersion before = db.Version();
    writeDay(db, id, day, text);
    keepCurrent(db, before, [&](Mirror& m) {
        const qsizetype at = m.ids.indexOf(id);
        if (at >= 0)
            m.rows[at].day[size_t(day - 1)] = text;
    });
}

void WriteRow(CDatabase& db, qint64 id, const TimetableRow& row)
{
    if (db.transactionDepth() > 0)
        return writeRow(db, id, row);
    const DbVersion before = db.Version();
    writeRow(db, id, row);
    keepCurrent(db, before, [&](Mirror& m) {
        const qsizetype at = m.ids.indexOf(id);
        if (at >= 0)
            m.rows[at] = row;
    });
}

bool WriteRows(CDatabase& db, int firstPosition, const QList<TimetableRow>& rows)
{
    if (firstPosition < 0)
        return false;
    // The ids come from the current reading. A range running past the last row returns false with
    // nothing written.
    const QList<qint64> ids = current(db).ids.mid(firstPosition, rows.size());
    if (ids.size() < rows.size())
        return false;
    const DbVersion before = db.Version();
    // If the caller has its own transaction open, the depth is still above zero after this commit,
    // so keepCurrent drops the mirror instead of patching it.
    DbTransaction tx(db);
    for (int i = 0; i < rows.size(); ++i)
        writeRow(db, ids[i], rows[i]);
    tx.commit();
    keepCurrent(db, before, [&](Mirror& m) {
        for (int i = 0; i < rows.size(); ++i)
            m.rows[firstPosition + i] = rows[i];
    });
    return true;
}

bool ClassRowsFit(const QList<TimetableRow>& rows, int firstPosition, int periods, const QString& name,
                  const QSet<QString>& classNames)
{
    // The class must have all of its periods rows inside the list.
    if (firstPosition < 0 || periods < 1 || firstPosition + periods > rows.size())
        return false;
    const QString& first = rows[firstPosition].memo;
    // The first row may hold the class's own name or any text that is not a class name. For
    // example, if another class's name "A" is found in a later row, the rows do not fit.
    if (first != name && classNames.contains(first))
        return false;
    for (int i = firstPosition + 1; i < firstPosition + periods; ++i)
        if (classNames.contains(rows[i].memo))
            return false;
    return true;
}

int FirstMisfitClass(const QList<TimetableRow>& rows, int periods, const QStringList& classNames)
{
    const QSet<QString> names(classNames.begin(), classNames.end());
    // This returns the 1-based ordinal of the first class that does not fit, or 0 when every class
    // fits.
    for (int f = 0; f < classNames.size(); ++f)
        if (!ClassRowsFit(rows, f * periods, periods, classNames[f], names))
            return f + 1;
    return 0;
}

} // namespace TimetableRows
