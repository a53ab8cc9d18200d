#pragma once

#include "platform/core/AtomicFile.h"

#include <QString>

#include <functional>

class CDatabase;
struct sqlite3;

// A copy of a database written with SQLite's backup API into a temporary file beside its
// target, through FileLayer, and checked (SQLite's integrity check, and the file's size against
// its pages) before Commit renames it over the target. Until then the target is untouched; a
// copy that is not committed is removed.
class DatabaseCopy {
public:
    explicit DatabaseCopy(const QString& target, AtomicFile::Reach reach = AtomicFile::Reach::UserFiles)
        : m_target(target), m_file(target, reach)
    {
    }

    // From the open connection; refused inside a transaction.
    bool CopyFrom(CDatabase& source);
    // From a file that no connection of the program holds open; it is only read.
    bool CopyFromFile(const QString& source);
    // Writes change into the copy through a connection of its own, and checks the copy again: so
    // that the target gets the copy and the change at once. A DbError of change fails the copy.
    bool Amend(const std::function<void(CDatabase&)>& change);
    // The checked copy, for the caller's own checks before Commit.
    QString tempPath() const { return m_file.tempPath(); }
    // Renames the copy over the target; stale journal files of the target go first, since they
    // would be played back over the new content.
    bool Commit();
    // The same while holding the target's own lock, as SQLite's writers take it: a file that
    // another program still reads or writes after a wait as long as a statement's is not
    // replaced, and targetBusy() says so. A target that is missing or no database SQLite can
    // lock is replaced as by Commit; one that cannot be locked for another reason (a read-only
    // file, an I/O error) is not replaced, and error() says why.
    bool CommitLocked();
    bool targetBusy() const { return m_busy; }
    QString error() const { return m_error; }

private:
    bool copy(sqlite3* source);
    // Checks the copy as written and measures it for Commit.
    bool check();
    bool fail(const QString& why);

    QString m_target;
    AtomicFile m_file;
    qint64 m_size = -1;
    bool m_busy = false;
    QString m_error;
};
