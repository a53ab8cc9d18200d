#include "school/store/TimetableRows.h"

#include "platform/core/Database.h"

namespace TimetableRows {

namespace {
const char* const kDayColumns[7] = {"Monday", "Tuesday", "Wednesday", "Thursday", "Friday", "Saturday", "Sunday"};
}

QList<TimetableRow> ReadAll(CDatabase& db)
{
    QList<TimetableRow> rows;
    const auto result = db.Query(QStringLiteral(
        "SELECT Monday,Tuesday,Wednesday,Thursday,Friday,Saturday,Sunday,Memo FROM Wendrix ORDER BY id"));
    rows.reserve(result.size());
    for (const DbRow& r : result) {
        TimetableRow row;
        for (int d = 0; d < 7; ++d)
            row.day[d] = r.value(d).toString();
        row.memo = r.value(7).toString();
        rows.append(row);
    }
    return rows;
}

int Count(CDatabase& db)
{
    return db.Query(QStringLiteral("SELECT COUNT(*) FROM Wendrix")).value(0).value(0).toInt();
}

bool ReadAt(CDatabase& db, int position, TimetableRow* row)
{
    if (position < 0)
        return false;
    const auto result = db.Query(QStringLiteral("SELECT Monday,Tuesday,Wednesday,Thursday,Friday,Saturday,Sunday,Memo"
                                                " FROM Wendrix ORDER BY id LIMIT 1 OFFSET ?"),
                                 {position});
    if (result.isEmpty())
        return false;
    for (int d = 0; d < 7; ++d)
        row->day[d] = result[0].value(d).toString();
    row->memo = result[0].value(7).toString();
    return true;
}

QList<qint64> Ids(CDatabase& db)
{
    QList<qint64> ids;
    for (const DbRow& r : db.Query(QStringLiteral("SELECT id FROM Wendrix ORDER BY id")))
        ids.append(r.value(0).toLongLong());
    return ids;
}

void WriteDay(CDatabase& db, qint64 id, int day, const QString& text)
{
    if (day < 1 || day > 7)
        throw DbError(QStringLiteral("星期 %1 不存在。").arg(day));
    db.Execute(QStringLiteral("UPDATE Wendrix SET %1=? WHERE id=?").arg(QLatin1String(kDayColumns[day - 1])), {text, id});
}

void WriteRow(CDatabase& db, qint64 id, const TimetableRow& row)
{
    db.Execute(QStringLiteral("UPDATE Wendrix SET Monday=?,Tuesday=?,Wednesday=?,Thursday=?,Friday=?,"
                              "Saturday=?,Sunday=?,Memo=? WHERE id=?"),
               {row.day[0], row.day[1], row.day[2], row.day[3], row.day[4], row.day[5], row.day[6], row.memo, id});
}

bool WriteRows(CDatabase& db, int firstPosition, const QList<TimetableRow>& rows)
{
    if (firstPosition < 0)
        return false;
    const QList<DbRow> ids = db.Query(QStringLiteral("SELECT id FROM Wendrix ORDER BY id LIMIT ? OFFSET ?"),
                                      {int(rows.size()), firstPosition});
    if (ids.size() < rows.size())
        return false;
    DbTransaction tx(db);
    for (int i = 0; i < rows.size(); ++i)
        WriteRow(db, ids[i].value(0).toLongLong(), rows[i]);
    tx.commit();
    return true;
}

} // namespace TimetableRows
