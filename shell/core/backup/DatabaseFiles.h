#pragma once

#include "platform/core/AtomicFile.h"

#include <QString>

#include <functional>

class CDatabase;

// Copies and checks of database files, shared by the start-up, the backup commands and the close.
namespace DatabaseFiles {

// The file in folder with that name without regard to case, else folder/name.
QString PathIn(const QString& folder, const QString& name);
enum class FileState {
    Good,
    Missing,    // no file (a dangling link included)
    Damaged,    // not a database, or not one this program can work with
    Unreadable, // held by another program or not readable now: the data may be sound
};
struct FileCheck {
    FileState state = FileState::Missing;
    QString reason; // what failed, for the user
    bool good() const { return state == FileState::Good; }
};
// The checks that a database file passes before it is opened, restored or copied over a good
// copy: it opens, holds every table and column, nine settings rows, a period layout that the
// program can hold, and passes SQLite's integrity check.
FileCheck CheckDatabaseFile(const QString& path);
// The same, and every class has its timetable rows: what a file must be to replace a copy.
FileCheck CheckCopySource(const QString& path);
bool IsValidDatabaseFile(const QString& path);
// A free name beside path for a kept copy: path + "." + tag + "-" + the time.
QString AsideName(const QString& path, const QString& tag);
// Moves a damaged file aside to a new name beside it (never deleting it); the new name, empty
// when neither moving nor copying it aside worked.
QString KeepAside(const QString& path);
// The newest copy that KeepAside made of path; empty when there is none.
QString LatestKeptAside(const QString& path);
// Writes a consistent copy of the open database over target (a DatabaseCopy that must also
// pass CheckDatabaseFile); refuses the database's own file, and unless the program copies its own
// files (Reach::ProgramFiles) each of the program's protected files. On failure target is unchanged.
bool CopyOpenDatabase(CDatabase& db, const QString& target, QString* error = nullptr,
                      AtomicFile::Reach reach = AtomicFile::Reach::UserFiles);
// Copies a database file that no connection holds open over target (a DatabaseCopy).
bool CopyDatabaseFile(const QString& source, const QString& target, QString* error = nullptr);
enum class Replaced { Done, Busy, Failed };
// Copies source over the program's database file, which the program no longer holds open, under
// the file's own lock: while another program reads or writes it, nothing is replaced (Busy).
// amend, when given, is written into the copy before it takes the file's place, so that the
// file holds both or neither.
Replaced ReplaceDatabase(const QString& source, const QString& database, QString* error = nullptr,
                         const std::function<void(CDatabase&)>& amend = {});
// Same canonical file (both existing), or the same absolute path.
bool SameFile(const QString& a, const QString& b);

} // namespace DatabaseFiles
