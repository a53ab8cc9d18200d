#pragma once

#include "platform/core/AtomicFile.h"

#include <QString>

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
    // The checked copy, for the caller's own checks before Commit.
    QString tempPath() const { return m_file.tempPath(); }
    // Renames the copy over the target; stale journal files of the target go first, since they
    // would be played back over the new content.
    bool Commit();
    QString error() const { return m_error; }

private:
    bool copy(sqlite3* source);
    bool fail(const QString& why);

    QString m_target;
    AtomicFile m_file;
    qint64 m_size = -1;
    QString m_error;
};
