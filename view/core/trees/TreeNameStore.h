#pragma once

#include "view/core/trees/ClassTree.h"

#include <QString>

class CDatabase;

// Writes the names edited in the class tree. Every save runs in one transaction; a failure
// throws DbError and leaves the tables as they were.
namespace TreeNameStore {

// A week plan text with every ") " old "." made ") " new ".".
QString RewriteWeekPlanKey(const QString& weekPlan, const QString& oldKey, const QString& newKey);
// A forbidden-cell text with the class ranges of the old grade ("old=" and "old.n=", each at
// the start of a segment) moved to the new key.
QString RewriteRangeKeys(const QString& noSetPosition, const QString& oldKey, const QString& newKey);
// A class name kept as "key." followed by the class ("初^一.3" in Memo, a head teacher's class
// in Manager) with its key replaced; other texts unchanged.
QString RewriteClassKey(const QString& text, const QString& oldKey, const QString& newKey);

enum class GradeRename { Renamed, Unchanged, Duplicate };
// Renames grade row rowId from oldKey to newKey in GradeName and in every stored text that holds
// the key: week plans, head teachers' classes, the class names of the timetable rows and the
// forbidden-cell ranges. A key that another grade row bears is refused.
GradeRename RenameGrade(CDatabase& db, qint64 rowId, const QString& oldKey, const QString& newKey);
// The texts outside GradeSet that hold a grade key take newKey in place of oldKey: the week
// plans, the head teachers' classes, the class names of the timetable rows and the forbidden-cell
// ranges. One transaction (a savepoint inside the caller's).
void RenameKeyInTexts(CDatabase& db, const QString& oldKey, const QString& newKey);

// Writes each grade's class texts, every one followed by ",", into Ex1 of the grade's own row.
void SaveClassNames(CDatabase& db, const ClassTreeContents& contents);

// Removes ExClass.txt from folder once the names it held are kept in the database.
// Empties Ex1 of every grade row, in one transaction: a row the grade list skips (no name or no
// classes) must not keep names that would come back with its grade.
void ClearClassNames(CDatabase& db);
bool RemoveCustomClassFile(const QString& folder);

} // namespace TreeNameStore
