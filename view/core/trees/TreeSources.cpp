/*
 * Reads the rows behind the trees. Each query orders by id, so the lists keep table order;
 * LoadedGradeRows depends on this to pair grade g with row g. Columns are read by position, so
 * each constructor follows its SELECT's column order.
 */
#include "view/core/trees/TreeSources.h"

#include "platform/core/Database.h"
#include "platform/core/FileOps.h"
#include "platform/core/TextFile.h"
#include "school/store/FileNames.h"

namespace TreeSources {

QList<GradeRow> ReadGradeRows(CDatabase& db)
{
    QList<GradeRow> out;
    for (const DbRow& r : db.Query(QStringLiteral(
             "SELECT id, GradeName, ClassNum, Ex1 FROM GradeSet ORDER BY id")))
        out.append(GradeRow{r.at(0).toLongLong(), r.at(1).toString(), r.at(2).toInt(), r.at(3).toString()});
    return out;
}

QList<TeacherRow> ReadTeacherRows(CDatabase& db)
{
    QList<TeacherRow> out;
    for (const DbRow& r : db.Query(QStringLiteral(
             "SELECT TeacherName, WantTogether, DisablePos FROM TeacherPlan ORDER BY id")))
        out.append(TeacherRow{r.at(0).toString(), r.at(1).toInt() != 0, r.at(2).toString()});
    return out;
}

QList<GroupRow> ReadGroupRows(CDatabase& db)
{
    QList<GroupRow> out;
    for (const DbRow& r : db.Query(QStringLiteral(
             "SELECT CourseName, ObjectMember FROM CourseSet ORDER BY id")))
        out.append(GroupRow{r.at(0).toString(), r.at(1).toString()});
    return out;
}

QList<RoomRow> ReadRoomRows(CDatabase& db)
{
    QList<RoomRow> out;
    for (const DbRow& r : db.Query(QStringLiteral(
             "SELECT ClassRoomNo, RoomMaster FROM ClassRoom ORDER BY id")))
        out.append(RoomRow{r.at(0).toString(), r.at(1).toString()});
    return out;
}

std::optional<QStringList> ReadCustomClassFile(const QString& folder)
{
    const QString path = FileOps::FindNoCase(folder, FileNames::CustomClassNames);
    QStringList lines;
    // A missing file and an unreadable one both give nullopt, so BuildClassTree treats them alike.
    // An existing empty file gives an empty list, which still counts as present.
    if (path.isEmpty() || !TextFile::ReadLines(path, &lines))
        return std::nullopt;
    return lines;
}

} // namespace TreeSources
