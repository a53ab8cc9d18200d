#pragma once

#include <QString>

class CDatabase;

// Copies and checks of database files, shared by the start-up, the backup commands and the close.
namespace DatabaseFiles {

// The file in folder with that name without regard to case, else folder/name.
QString PathIn(const QString& folder, const QString& name);
// True when path opens as a database with the program's tables and passes SQLite's quick check.
bool IsValidDatabaseFile(const QString& path);
// Writes a consistent copy of the open database over target; refuses the database's own file.
bool CopyOpenDatabase(CDatabase& db, const QString& target, QString* error = nullptr);
// Same canonical file (both existing), or the same absolute path.
bool SameFile(const QString& a, const QString& b);

} // namespace DatabaseFiles
