#include "school/store/Rescue.h"

#include "platform/core/Database.h"
#include "school/store/Schema.h"
#include "school/store/Week.h"

#include <QFileInfo>
#include <QHash>
#include <QSet>

#include <algorithm>
#include <limits>
#include <optional>

namespace Rescue {

bool TableResult::IsBlank(qint64 id) const
{
    return std::any_of(blankRuns.begin(), blankRuns.end(), [id](const RowRun& r) { return r.first <= id && id <= r.last; });
}

void TableResult::AddBlank(qint64 id)
{
    if (IsBlank(id))
        return;
    ++blanks;
    qsizetype at = 0;
    while (at < blankRuns.size() && blankRuns[at].first < id)
        ++at;
    blankRuns.insert(at, RowRun{id, id});
    // Joined with the runs it touches.
    if (at + 1 < blankRuns.size() && blankRuns[at + 1].first == id + 1) {
        blankRuns[at].last = blankRuns[at + 1].last;
        blankRuns.removeAt(at + 1);
    }
    if (at > 0 && blankRuns[at - 1].last + 1 == id) {
        blankRuns[at - 1].last = blankRuns[at].last;
        blankRuns.removeAt(at);
    }
}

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

// The highest row number a table can have. Every stored row takes at least its cell pointer (2
// bytes), its length and its number (a byte each), and a record header of a byte and a byte per
// column, the order column among them; the file's bytes cannot hold more rows than that.
qint64 roomOf(const QString& table, qsizetype columns, qint64 fileBytes)
{
    if (table == QLatin1String("GridState"))
        return Schema::SettingsRowCount;
    return std::max<qint64>(0, fileBytes) / (2 + 1 + 1 + 1 + qint64(columns) + 1);
}

void addRun(QList<RowRun>& runs, qint64 first, qint64 last)
{
    if (!runs.isEmpty() && runs.last().last + 1 == first)
        runs.last().last = last;
    else
        runs.append({first, last});
}

// Reads one table of the damaged file a row at a time: each read seeks by order number, so a
// damaged page costs the rows on it and no more.
class RowReader {
public:
    // room: the highest number a row can have; jumpRoom: the highest that a row read under a
    // higher number than the one asked for can have.
    RowReader(CDatabase& db, const QString& table, const QStringList& present, const QList<DbRow>& targetColumns,
              qint64 room, qint64 jumpRoom)
        : m_db(db), m_room(room), m_jumpRoom(std::min(room, jumpRoom))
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
        m_exactSql = QStringLiteral("SELECT rowid FROM %1 WHERE rowid = ?").arg(quoted(table));
    }

    // The first row at or after from; an empty row at the end; nothing when it cannot be read or
    // its number is one the table cannot have there (the row is then noted as damage).
    std::optional<DbRow> First(qint64 from)
    {
        try {
            const QList<DbRow> rows = m_db.Query(m_sql, {from});
            if (rows.isEmpty())
                return DbRow();
            const qint64 id = rows.first().value(0).toLongLong();
            // A damaged page can hand back a row before from: taken as unreadable, so that every
            // row read moves the walk on.
            if (id >= from) {
                if (id == from ? id <= m_room : continues(id))
                    return rows.first();
                m_misnumbered.insert(id);
            }
        } catch (const DbError&) {
        }
        --m_failuresLeft;
        return std::nullopt;
    }

    // The smallest order number after failed from which reading works again, up to the first
    // number above the room, where only the table's end can be read: the step doubles up to it
    // (at most 63 reads, fewer the smaller the room) and then halves back (as many more). Nothing
    // when no later read works or the table's budget of failed reads is spent.
    std::optional<qint64> ResumeAfter(qint64 failed)
    {
        const qint64 top = m_room + 1;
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

    // Notes the rows from from on, all above the room, until the table's end or a failed read.
    void NoteRowsBeyond(qint64 from)
    {
        while (m_failuresLeft-- > 0) {
            try {
                const QList<DbRow> rows = m_db.Query(m_sql, {from});
                const qint64 id = rows.value(0).value(0).toLongLong();
                if (rows.isEmpty() || id < from)
                    return;
                m_misnumbered.insert(id);
                if (id == std::numeric_limits<qint64>::max())
                    return;
                from = id + 1;
            } catch (const DbError&) {
                return;
            }
        }
    }

    qint64 Misnumbered() const { return m_misnumbered.size(); }

private:
    // A row read under a higher number than the one asked for: the rows between were not there.
    // A damaged page hands back such rows from its garbage, which a seek of that very number,
    // led by the sound pages to where the number belongs, does not find again.
    bool continues(qint64 id)
    {
        if (id > m_jumpRoom)
            return false;
        try {
            return !m_db.Query(m_exactSql, {id}).isEmpty();
        } catch (const DbError&) {
            return false;
        }
    }

    CDatabase& m_db;
    const qint64 m_room;
    const qint64 m_jumpRoom;
    QString m_sql, m_exactSql;
    int m_failuresLeft = FailedReadsPerTable;
    QSet<qint64> m_misnumbered; // one a failed read at most
};

TableResult copyTable(CDatabase& damaged, CDatabase& target, const QString& table, qint64 fileBytes, qint64 jumpRoom)
{
    TableResult result;
    result.table = table;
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
    result.room = roomOf(table, columns.size(), fileBytes);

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
    RowReader reader(damaged, table, present, columns, result.room, jumpRoom);
    const bool slotted = rowsAreSlots(table);
    qint64 from = 1, lastSaved = 0;
    bool skipped = false;
    for (;;) {
        if (from > result.room) {
            // No row of the table can follow: whatever is read from here on is damage.
            reader.NoteRowsBeyond(from);
            result.restLost = skipped;
            break;
        }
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
        if (row->isEmpty()) {
            // The end of the table read after an unreadable stretch: the rows of that stretch
            // were its last ones.
            result.restLost = skipped;
            break;
        }
        const qint64 id = row->value(0).toLongLong();
        // Elsewhere a gap in the numbers can be rows deleted; one that an unreadable stretch left
        // is named by its place in the new table.
        if (!slotted && skipped)
            result.lostBefore.append(result.saved + 1);
        if (slotted && id > lastSaved + 1) {
            // The program numbers these rows in order without gaps, so the numbers between the
            // last saved row and this one were rows that could not be read; none lies above the
            // room.
            for (qint64 lost = lastSaved + 1; lost < id; ++lost, ++result.blanks)
                target.Execute(insertBlank, {lost});
            addRun(result.blankRuns, lastSaved + 1, id - 1);
        }
        target.Execute(insert, *row);
        ++result.saved;
        lastSaved = id;
        skipped = false;
        from = id + 1;
    }
    result.misnumbered = reader.Misnumbered();
    if (result.restLost)
        result.restFrom = slotted ? lastSaved + 1 : result.saved + 1;
    return result;
}

// The program cannot run without its nine settings rows: the missing ones are made empty in their
// slots, also when the damaged file has no settings table left.
void makeUpSettingsRows(CDatabase& target, TableResult& result)
{
    QSet<qint64> present;
    for (const DbRow& r : target.Query(QStringLiteral("SELECT id FROM GridState")))
        present.insert(r.value(0).toLongLong());
    for (qint64 id = 1; id <= Schema::SettingsRowCount; ++id) {
        if (present.contains(id))
            continue;
        target.Execute(QStringLiteral("INSERT INTO GridState (id, Num, Col2) VALUES (?, 0, '')"), {id});
        result.AddBlank(id);
    }
}

// The most timetable rows that the rescued grades' classes can have, with a rebuilt table's spare
// row; none when the grade table was not read whole or names no class.
std::optional<qint64> rowsOfClasses(CDatabase& target, const TableResult& grades)
{
    if (grades.saved == 0 || grades.blanks > 0 || grades.restLost || grades.misnumbered > 0)
        return std::nullopt;
    const qint64 classes = target.Query(QStringLiteral(
        "SELECT coalesce(sum(ClassNum), 0) FROM GradeSet WHERE GradeName <> '' AND ClassNum > 0")).value(0).value(0).toLongLong();
    const qint64 bad = target.Query(QStringLiteral(
        "SELECT count(*) FROM GradeSet WHERE typeof(ClassNum) <> 'integer' OR ClassNum > 32767")).value(0).value(0).toLongLong();
    if (bad > 0 || classes <= 0)
        return std::nullopt;
    return classes * Week::MaxPeriods + 1;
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
    const qint64 fileBytes = QFileInfo(damaged.path()).size();
    constexpr qint64 anyRoom = std::numeric_limits<qint64>::max();
    QHash<QString, TableResult> results;
    DbTransaction tx(target);
    // The grades first: their classes bound where the timetable rows can lie.
    const QString grades = QStringLiteral("GradeSet"), timetable = QStringLiteral("Wendrix");
    results.insert(grades, copyTable(damaged, target, grades, fileBytes, anyRoom));
    for (const QString& t : Schema::RequiredTables()) {
        if (t == grades)
            continue;
        const qint64 jumpRoom = t == timetable ? rowsOfClasses(target, results[grades]).value_or(anyRoom) : anyRoom;
        results.insert(t, copyTable(damaged, target, t, fileBytes, jumpRoom));
        if (t == QLatin1String("GridState"))
            makeUpSettingsRows(target, results[t]);
    }
    tx.commit();
    QList<TableResult> ordered;
    for (const QString& t : Schema::RequiredTables())
        ordered.append(results.value(t));
    return ordered;
}

} // namespace Rescue
