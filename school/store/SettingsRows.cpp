/*
 * Reads and writes the GridState settings rows by their position in id order. Read copies Num and
 * Col2 of the first nine rows through a snapshot record set, and ReadFramework maps the first
 * seven Nums to named fields. SaveFrameworkNumbers writes Nums with plain SQL by id, while
 * WriteText edits one Col2 through an updatable record set. Each of these first checks that the
 * table holds at least nine rows and throws DbError otherwise.
 */
#include "school/store/SettingsRows.h"

#include "school/store/RecordSets.h"
#include "school/store/Schema.h"

namespace SettingsStore {

namespace {
void requireNineRows(qsizetype rows)
{
    // More than nine rows pass this check; only the first nine by position are ever used.
    if (rows < Schema::SettingsRowCount)
        throw DbError(QStringLiteral("设置表 GridState 只有 %1 行，应有 %2 行。").arg(rows).arg(Schema::SettingsRowCount));
}
void requireNineRows(const CRecordSet& set)
{
    requireNineRows(set.GetRecordCount());
}
} // namespace

SettingsRows Read(CDatabase& db)
{
    CGridStateSet set(&db);
    set.Open(CRecordSet::Snapshot);
    requireNineRows(set);
    SettingsRows rows;
    // This moves record by record from the first, so rows past the ninth are never read.
    for (int i = 0; i < Schema::SettingsRowCount; ++i) {
        rows.num[i] = set.m_Num;
        rows.col2[i] = set.m_Col2;
        set.MoveNext();
    }
    return rows;
}

FrameworkNumbers ReadFramework(CDatabase& db)
{
    const SettingsRows rows = Read(db);
    FrameworkNumbers f;
    f.morning = rows.num[0];
    f.afternoon = rows.num[1];
    f.evening = rows.num[2];
    f.weekendMode = rows.num[3];
    f.schoolType = rows.num[4];
    f.totalClasses = rows.num[5];
    f.adjacentDays = rows.num[6];
    return f;
}

void SaveFrameworkNumbers(CDatabase& db, const FrameworkNumbers& n)
{
    const int values[7] = {n.morning, n.afternoon, n.evening, n.weekendMode, n.schoolType, n.totalClasses, n.adjacentDays};
    DbTransaction tx(db);
    // Each number is written even when it already reads as its new value: a stored number
    // beyond 16 bits reads wrapped (65540 as 4), and a record set's update would leave it.
    const QList<DbRow> ids = db.Query(QStringLiteral("SELECT id FROM GridState ORDER BY id"));
    requireNineRows(ids.size());
    // The qint16 cast keeps the low 16 bits: 65540 is stored as 4 and 40000 as -25536. Ids are
    // matched to the rows by position.
    for (int row = 0; row < 7; ++row)
        db.Execute(QStringLiteral("UPDATE GridState SET Num = ? WHERE id = ?"), {int(qint16(values[row])), ids[row].value(0)});
    tx.commit();
}

void WriteText(CDatabase& db, int row, const QString& text)
{
    if (row < 1 || row > Schema::SettingsRowCount)
        throw DbError(QStringLiteral("设置行 %1 不存在。").arg(row));
    DbTransaction tx(db);
    CGridStateSet set(&db);
    set.Open();
    requireNineRows(set);
    set.MoveFirst();
    // The move is relative to the first record, so row 1 makes no move and row 9 moves eight.
    set.Move(row - 1);
    set.Edit();
    set.m_Col2 = text;
    set.Update();
    tx.commit();
}

} // namespace SettingsStore
