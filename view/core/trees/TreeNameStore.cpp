#include "view/core/trees/TreeNameStore.h"

#include "platform/core/Database.h"
#include "platform/core/FileOps.h"
#include "school/store/FileNames.h"
#include "school/store/TimetableRows.h"

#include <QFile>

namespace TreeNameStore {

QString RewriteWeekPlanKey(const QString& weekPlan, const QString& oldKey, const QString& newKey)
{
    QString text = weekPlan;
    text.replace(QStringLiteral(") ") + oldKey + QLatin1Char('.'), QStringLiteral(") ") + newKey + QLatin1Char('.'));
    return text;
}

QString RewriteRangeKeys(const QString& noSetPosition, const QString& oldKey, const QString& newKey)
{
    QString out;
    int start = 0;
    while (start <= noSetPosition.size()) {
        int end = noSetPosition.indexOf(QLatin1Char(']'), start);
        const bool last = end < 0;
        if (last)
            end = noSetPosition.size();
        QString segment = noSetPosition.mid(start, end - start);
        if (segment.startsWith(oldKey + QLatin1Char('=')) || segment.startsWith(oldKey + QLatin1Char('.')))
            segment = newKey + segment.mid(oldKey.size());
        out += segment;
        if (last)
            break;
        out += QLatin1Char(']');
        start = end + 1;
    }
    return out;
}

QString RewriteClassKey(const QString& text, const QString& oldKey, const QString& newKey)
{
    if (!text.startsWith(oldKey + QLatin1Char('.')))
        return text;
    return newKey + text.mid(oldKey.size());
}

namespace {
// Rewrites one text column of a table row by row, only where the text changes.
template <typename Rewrite>
void RewriteColumn(CDatabase& db, const QString& table, const QString& column, Rewrite rewrite)
{
    const auto rows = db.Query(QStringLiteral("SELECT id, %1 FROM %2 ORDER BY id").arg(column, table));
    for (const DbRow& r : rows) {
        const QString old = r.at(1).toString();
        const QString now = rewrite(old);
        if (now != old)
            db.Execute(QStringLiteral("UPDATE %1 SET %2 = ? WHERE id = ?").arg(table, column),
                       {now, r.at(0)});
    }
}
} // namespace

GradeRename RenameGrade(CDatabase& db, qint64 rowId, const QString& oldKey, const QString& newKey)
{
    if (newKey == oldKey)
        return GradeRename::Unchanged;
    const auto same = db.Query(QStringLiteral("SELECT id FROM GradeSet WHERE GradeName = ? AND id <> ?"),
                               {newKey, rowId});
    if (!same.isEmpty())
        return GradeRename::Duplicate;

    DbTransaction tx(db);
    db.Execute(QStringLiteral("UPDATE GradeSet SET GradeName = ? WHERE id = ?"), {newKey, rowId});
    RenameKeyInTexts(db, oldKey, newKey);
    tx.commit();
    return GradeRename::Renamed;
}

void RenameKeyInTexts(CDatabase& db, const QString& oldKey, const QString& newKey)
{
    DbTransaction tx(db);
    RewriteColumn(db, QStringLiteral("TeacherPlan"), QStringLiteral("WeekPlan"),
                  [&](const QString& t) { return RewriteWeekPlanKey(t, oldKey, newKey); });
    RewriteColumn(db, QStringLiteral("TeacherPlan"), QStringLiteral("Manager"),
                  [&](const QString& t) { return RewriteClassKey(t, oldKey, newKey); });
    const QList<qint64> ids = TimetableRows::Ids(db);
    const QList<TimetableRow> rows = TimetableRows::ReadAll(db);
    for (qsizetype i = 0; i < rows.size() && i < ids.size(); ++i) {
        TimetableRow row = rows[i];
        row.memo = RewriteClassKey(row.memo, oldKey, newKey);
        if (row.memo != rows[i].memo)
            TimetableRows::WriteRow(db, ids[i], row);
    }
    RewriteColumn(db, QStringLiteral("CourseSet"), QStringLiteral("NoSetPosition"),
                  [&](const QString& t) { return RewriteRangeKeys(t, oldKey, newKey); });
    tx.commit();
}

void SaveClassNames(CDatabase& db, const ClassTreeContents& contents)
{
    DbTransaction tx(db);
    for (const ClassTreeGrade& g : contents.grades)
        if (g.rowId >= 0)
            db.Execute(QStringLiteral("UPDATE GradeSet SET Ex1 = ? WHERE id = ?"),
                       {ClassNamesToText(g.classNames), g.rowId});
    tx.commit();
}

void ClearClassNames(CDatabase& db)
{
    DbTransaction tx(db);
    db.Execute(QStringLiteral("UPDATE GradeSet SET Ex1 = ''"));
    tx.commit();
}

bool RemoveCustomClassFile(const QString& folder)
{
    const QString path = FileOps::FindNoCase(folder, FileNames::CustomClassNames);
    return path.isEmpty() || QFile::remove(path);
}

} // namespace TreeNameStore
