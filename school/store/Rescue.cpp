#include "school/store/Rescue.h"

#include "platform/core/Database.h"
#include "school/store/Schema.h"

#include <limits>
#include <optional>

namespace Rescue {

namespace {

// The tables whose rows are addressed by their position.
bool rowsAreSlots(const QString& table)
{
    return table == QLatin1String("Wendrix") || table == QLatin1String("GradeSet") || table == QLatin1String("GridState");
}

QString quoted(const QString& name)
{
    return QLatin1Char('"') + QString(name).replace(QLatin1Char('"'), QStringLiteral("\"\"")) + QLatin1Char('"');
}

// Reads one table of the damaged file a row at a time: each read seeks by order number, so a
// damaged page costs the rows on it and no more.
class RowReader {
public:
    RowReader(CDatabase& db, const QString& table, const QStringList& present, const QList<DbRow>& targetColumns)
        : m_db(db)
    {
        QStringList select{QStringLiteral("rowid")};
        for (const DbRow& c : targetColumns) {
            const QString name = c.value(0).toString();
            const QString fallback = c.value(1).toString().isEmpty() ? QStringLiteral("NULL") : c.value(1).toString();
            // A missing column or a lost value reads as a new row's default.
            select << (present.contains(name, Qt::CaseInsensitive)
                           ? QStringLiteral("coalesce(%1, %2)").arg(quoted(name), fallback)
                           : fallback);
        }
        m_sql = QStringLiteral("SELECT %1 FROM %2 WHERE rowid >= ? ORDER BY rowid LIMIT 1")
                    .arg(select.join(QStringLiteral(", ")), quoted(table));
    }

    // The first row at or after from; an empty row at the end; nothing when it cannot be read.
    std::optional<DbRow> First(qint64 from)
    {
        try {
            const QList<DbRow> rows = m_db.Query(m_sql, {from});
            if (rows.isEmpty())
                return DbRow();
            // A damaged page can hand back a row before from: taken as unreadable, so that every
            // row read moves the walk on.
            if (rows.first().value(0).toLongLong() >= from)
                return rows.first();
        } catch (const DbError&) {
        }
        --m_failuresLeft;
        return std::nullopt;
    }

    // The smallest order number after failed from which reading works again: the step doubles
    // up to the top of the numbers (at most 63 reads) and then halves back (at most 63 more).
    // Nothing when no later read works or the table's budget of failed reads is spent.
    std::optional<qint64> ResumeAfter(qint64 failed)
    {
        constexpr qint64 top = std::numeric_limits<qint64>::max();
        qint64 bad = failed;
        std::optional<qint64> good;
        for (qint64 step = 1; !good && bad < top && m_failuresLeft > 0; step = step > top / 2 ? top : step * 2) {
            const qint64 at = step > top - failed ? top : failed + step;
            if (First(at))
                good = at;
            else
                bad = at;
        }
        while (good && *good - bad > 1 && m_failuresLeft > 0) {
            const qint64 mid = bad + (*good - bad) / 2;
            if (First(mid))
                good = mid;
            else
                bad = mid;
        }
        if (m_failuresLeft <= 0)
            return std::nullopt;
        return good;
    }

private:
    CDatabase& m_db;
    QString m_sql;
    int m_failuresLeft = FailedReadsPerTable;
};

TableResult copyTable(CDatabase& damaged, CDatabase& target, const QString& table)
{
    TableResult result{table};
    // The target's own columns, the order column left out: it is copied as the row's number.
    const QList<DbRow> columns = target.Query(
        QStringLiteral("SELECT name, dflt_value FROM pragma_table_info(?) WHERE pk = 0 ORDER BY cid"), {table});
    QStringList names, marks{QStringLiteral("?")};
    for (const DbRow& c : columns) {
        names << quoted(c.value(0).toString());
        marks << QStringLiteral("?");
    }
    const QString insert = QStringLiteral("INSERT INTO %1 (id, %2) VALUES (%3)")
                               .arg(quoted(table), names.join(QStringLiteral(", ")), marks.join(QStringLiteral(", ")));
    const QString insertBlank = QStringLiteral("INSERT INTO %1 (id) VALUES (?)").arg(quoted(table));
    target.Execute(QStringLiteral("DELETE FROM %1").arg(quoted(table)));

    QStringList present;
    try {
        if (!damaged.HasTable(table))
            return result;
        present = Schema::Columns(damaged, table);
    } catch (const DbError&) {
        // The table's description cannot be read: none of its rows can.
        result.restLost = true;
        return result;
    }
    RowReader reader(damaged, table, present, columns);
    const bool slotted = rowsAreSlots(table);
    qint64 from = 1, lastSaved = 0;
    bool skipped = false;
    for (;;) {
        const std::optional<DbRow> row = reader.First(from);
        if (!row) {
            const std::optional<qint64> resume = reader.ResumeAfter(from);
            if (!resume) {
                result.restLost = true;
                break;
            }
            from = *resume;
            skipped = true;
            continue;
        }
        if (row->isEmpty())
            break;
        const qint64 id = row->value(0).toLongLong();
        if (skipped && slotted) {
            // Rows are numbered in order as the program writes them, so the numbers between the
            // last saved row and this one were the unreadable rows.
            for (qint64 lost = lastSaved + 1; lost < id; ++lost, ++result.blanks)
                target.Execute(insertBlank, {lost});
        }
        target.Execute(insert, *row);
        ++result.saved;
        lastSaved = id;
        skipped = false;
        if (id == std::numeric_limits<qint64>::max())
            break;
        from = id + 1;
    }
    return result;
}

// The program cannot run without its nine settings rows: the missing ones are made empty, also
// when the damaged file has no settings table left.
void makeUpSettingsRows(CDatabase& target, TableResult& result)
{
    const qint64 rows = target.Query(QStringLiteral("SELECT count(*) FROM GridState")).value(0).value(0).toLongLong();
    for (qint64 n = rows; n < Schema::SettingsRowCount; ++n, ++result.blanks)
        target.Execute(QStringLiteral("INSERT INTO GridState (Num, Col2) VALUES (0, '')"));
}

} // namespace

bool HasReadableTables(CDatabase& damaged)
{
    try {
        for (const QString& t : Schema::RequiredTables())
            if (damaged.HasTable(t))
                return true;
    } catch (const DbError&) {
    }
    return false;
}

QList<TableResult> CopyReadableRows(CDatabase& damaged, CDatabase& target)
{
    QList<TableResult> results;
    DbTransaction tx(target);
    for (const QString& t : Schema::RequiredTables()) {
        results.append(copyTable(damaged, target, t));
        if (t == QLatin1String("GridState"))
            makeUpSettingsRows(target, results.last());
    }
    tx.commit();
    return results;
}

} // namespace Rescue
