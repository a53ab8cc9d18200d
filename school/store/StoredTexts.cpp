/*
 * Passes one stored text column through a rewrite function and collects the texts it changes. The
 * two timetable columns go to walkTimetable, which reads and writes through TimetableRows so its
 * cached rows stay in step. Each other column is located by placeOf as a table, a column and an
 * optional owner name column, and is updated by id with plain SQL. With write false, nothing is
 * written and the list only reports what would change.
 */
#include "school/store/StoredTexts.h"

#include "platform/core/Database.h"
#include "school/store/TimetableRows.h"

namespace StoredTexts {

namespace {
struct Place {
    const char* table;
    const char* column;
    const char* owner;  // the name column whose empty rows are skipped; nullptr: every row
};

// The timetable columns map to no place; Walk sends them elsewhere before this is reached.
Place placeOf(Column column)
{
    switch (column) {
    case Column::WeekPlans: return {"TeacherPlan", "WeekPlan", nullptr};
    case Column::HeadClasses: return {"TeacherPlan", "Manager", nullptr};
    case Column::MemberLists: return {"CourseSet", "ObjectMember", "CourseName"};
    case Column::GradeAssignments: return {"GradeSet", "GradeMember", "GradeName"};
    case Column::ForbiddenRanges: return {"CourseSet", "NoSetPosition", nullptr};
    case Column::RoomDepartments: return {"ClassRoom", "RoomMaster", "ClassRoomNo"};
    case Column::DayCells:
    case Column::ClassNames: break;
    }
    return {nullptr, nullptr, nullptr};
}

QList<Change> walkTimetable(CDatabase& db, bool days, const Rewrite& rewrite, bool write)
{
    QList<Change> changes;
    const QList<TimetableRow> rows = TimetableRows::ReadAll(db);
    // The ids come from the same cached reading as the rows, so ids[i] is the key of rows[i].
    const QList<qint64> ids = write ? TimetableRows::Ids(db) : QList<qint64>();
    for (qsizetype i = 0; i < rows.size(); ++i) {
        TimetableRow row = rows[i];
        bool changed = false;
        // Each changed day cell adds its own Change, while the row is written once after all its
        // cells are visited.
        const auto visit = [&](QString& text) {
            const QString now = rewrite(text);
            if (now == text)
                return;
            changes.append({QString(), text, now});
            text = now;
            changed = true;
        };
        if (days)
            for (QString& text : row.day)
                visit(text);
        else
            visit(row.memo);
        if (write && changed && i < ids.size())
            TimetableRows::WriteRow(db, ids[i], row);
    }
    return changes;
}
} // namespace

QList<Change> Walk(CDatabase& db, Column column, const Rewrite& rewrite, bool write)
{
    if (column == Column::DayCells || column == Column::ClassNames)
        return walkTimetable(db, column == Column::DayCells, rewrite, write);
    const Place p = placeOf(column);
    const QString table = QLatin1String(p.table), text = QLatin1String(p.column);
    // Without an owner column, the query selects the literal '' in its place so that the result
    // columns keep the same positions and the name comes out empty.
    const QString owner = p.owner ? QLatin1String(p.owner) : QStringLiteral("''");
    QList<Change> changes;
    const auto rows = db.Query(QStringLiteral("SELECT id, %1, %2 FROM %3 ORDER BY id").arg(owner, text, table));
    for (const DbRow& r : rows) {
        const QString name = r.at(1).toString();
        // Rows with an empty owner name are neither rewritten nor reported.
        if (p.owner && name.isEmpty())
            continue;
        const QString before = r.at(2).toString();
        const QString after = rewrite(before);
        if (after == before)
            continue;
        changes.append({name, before, after});
        if (write)
            db.Execute(QStringLiteral("UPDATE %1 SET %2 = ? WHERE id = ?").arg(table, text), {after, r.at(0)});
    }
    return changes;
}

} // namespace StoredTexts
