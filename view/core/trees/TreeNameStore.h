#pragma once

#include "view/core/trees/ClassTree.h"

#include <QString>

class CDatabase;

// Writes the class names edited in the class tree (a renamed grade is carried by NameCarry).
// Every save runs in one transaction; a failure throws DbError and leaves the tables as they were.
namespace TreeNameStore {

// Writes each grade's class texts, every one followed by ",", into Ex1 of the grade's own row.
void SaveClassNames(CDatabase& db, const ClassTreeContents& contents);

// Removes ExClass.txt from folder once the names it held are kept in the database.
// Empties Ex1 of every grade row, in one transaction: a row the grade list skips (no name or no
// classes) must not keep names that would come back with its grade.
void ClearClassNames(CDatabase& db);
bool RemoveCustomClassFile(const QString& folder);

} // namespace TreeNameStore
