#pragma once

#include <QString>

namespace FileOps {

// Replaces target by a copy of source through an AtomicFile: every write, the sync and the
// size are checked before the rename. Refuses a source that is the target. It serves the
// program's own files, the database and its copies included (AtomicFile::Reach::ProgramFiles). Stale journal files
// of a database target are removed. Returns false on any failure, target unchanged and no
// temporary file left.
bool ReplaceFile(const QString& source, const QString& target, QString* error = nullptr);

// Removes the journal files that SQLite may have left beside a database file.
void RemoveJournals(const QString& database);

// The existing file in folder whose name equals name without regard to case; empty if none.
// An exact match wins.
QString FindNoCase(const QString& folder, const QString& name);

// Like FindNoCase, but gives folder/name when no such file exists (the name to create).
QString ResolveNoCase(const QString& folder, const QString& name);

} // namespace FileOps
