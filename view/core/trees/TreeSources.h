#pragma once

#include "view/core/trees/ClassTree.h"
#include "view/core/trees/RoomTree.h"
#include "view/core/trees/TeacherTree.h"

#include <optional>

class CDatabase;

// Reads, in table order, the rows that the trees are built from. Database failures throw DbError.
namespace TreeSources {
QList<GradeRow> ReadGradeRows(CDatabase& db);
QList<TeacherRow> ReadTeacherRows(CDatabase& db);
QList<GroupRow> ReadGroupRows(CDatabase& db);
QList<RoomRow> ReadRoomRows(CDatabase& db);
// The lines of ExClass.txt in folder (found without regard to case); none when it is missing.
std::optional<QStringList> ReadCustomClassFile(const QString& folder);
} // namespace TreeSources
