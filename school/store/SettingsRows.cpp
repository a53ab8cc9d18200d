#include "school/store/SettingsRows.h"

#include "school/store/RecordSets.h"
#include "school/store/Schema.h"

namespace SettingsStore {

namespace {
void requireNineRows(const CRecordSet& set)
{
    if (set.GetRecordCount() < Schema::SettingsRowCount)
        throw DbError(QStringLiteral("设置表 GridState 只有 %1 行，应有 %2 行。")
                          .arg(set.GetRecordCount())
                          .arg(Schema::SettingsRowCount));
}
} // namespace

SettingsRows Read(CDatabase& db)
{
    CGridStateSet set(&db);
    set.Open(CRecordSet::Snapshot);
    requireNineRows(set);
    SettingsRows rows;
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
    CGridStateSet set(&db);
    set.Open();
    requireNineRows(set);
    for (int row = 0; row < 7; ++row) {
        set.Edit();
        set.m_Num = qint16(values[row]);
        set.Update();
        set.MoveNext();
    }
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
    set.Move(row - 1);
    set.Edit();
    set.m_Col2 = text;
    set.Update();
    tx.commit();
}

} // namespace SettingsStore
