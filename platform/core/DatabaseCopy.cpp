#include "platform/core/DatabaseCopy.h"

#include "platform/core/Database.h"
#include "platform/core/DbErrorText.h"
#include "platform/core/FileOps.h"
#include "platform/core/FileTexts.h"
#include "platform/core/LayerVfs.h"

#include <QFile>
#include <QFileInfo>
#include <sqlite3.h>

namespace {

QString lastError(sqlite3* db)
{
    return db ? DbErrorText::ForCode(sqlite3_extended_errcode(db)) : QString();
}

// The first column of the first row of a statement on a raw connection; null on failure.
QVariant firstValue(sqlite3* db, const char* sql)
{
    sqlite3_stmt* st = nullptr;
    QVariant value;
    if (sqlite3_prepare_v2(db, sql, -1, &st, nullptr) == SQLITE_OK && sqlite3_step(st) == SQLITE_ROW) {
        if (sqlite3_column_type(st, 0) == SQLITE_INTEGER)
            value = qint64(sqlite3_column_int64(st, 0));
        else
            value = QString::fromUtf8(reinterpret_cast<const char*>(sqlite3_column_text(st, 0)));
    }
    sqlite3_finalize(st);
    return value;
}

} // namespace

bool DatabaseCopy::fail(const QString& why)
{
    if (m_error.isEmpty())
        m_error = why;
    m_size = -1;
    m_file.Cancel();
    return false;
}

bool DatabaseCopy::CopyFrom(CDatabase& source)
{
    if (!source.m_db)
        return fail(FileTexts::CannotRead.arg(source.path()));
    if (source.m_depth > 0)
        return fail(FileTexts::CopyInTransaction);
    return copy(source.m_db);
}

bool DatabaseCopy::CopyFromFile(const QString& source)
{
    const QFileInfo src(source);
    if (!src.isFile())
        return fail(FileTexts::SourceMissing.arg(source));
    if (QFileInfo::exists(m_target) && src.canonicalFilePath() == QFileInfo(m_target).canonicalFilePath())
        return fail(FileTexts::SourceIsTarget.arg(m_target));
    sqlite3* db = nullptr;
    const QByteArray name = QFile::encodeName(source);
    if (sqlite3_open_v2(name.constData(), &db, SQLITE_OPEN_READONLY, nullptr) != SQLITE_OK) {
        sqlite3_close(db);
        return fail(FileTexts::CannotRead.arg(source));
    }
    sqlite3_busy_timeout(db, 2000);
    const bool ok = copy(db);
    sqlite3_close(db);
    return ok;
}

bool DatabaseCopy::copy(sqlite3* source)
{
    if (!m_file.Open())
        return fail(m_file.error());
    sqlite3* dest = nullptr;
    const QByteArray name = QFile::encodeName(m_file.tempPath());
    bool ok = sqlite3_open_v2(name.constData(), &dest, SQLITE_OPEN_READWRITE, LayerVfsName()) == SQLITE_OK;
    // The temporary file is thrown away on any failure, so it needs no journal of its own.
    ok = ok && sqlite3_exec(dest, "PRAGMA journal_mode=OFF; PRAGMA synchronous=FULL", nullptr, nullptr, nullptr) == SQLITE_OK;
    QString why;
    if (ok) {
        sqlite3_backup* backup = sqlite3_backup_init(dest, "main", source, "main");
        int rc = backup ? SQLITE_OK : SQLITE_ERROR;
        for (int tries = 0; backup && (rc == SQLITE_OK || rc == SQLITE_BUSY || rc == SQLITE_LOCKED) && tries < 100; ++tries) {
            rc = sqlite3_backup_step(backup, -1);
            if (rc == SQLITE_BUSY || rc == SQLITE_LOCKED)
                sqlite3_sleep(20);
        }
        const int finished = backup ? sqlite3_backup_finish(backup) : SQLITE_ERROR;
        ok = rc == SQLITE_DONE && finished == SQLITE_OK;
        if (!ok)
            why = FileTexts::CopyFailed.arg(lastError(dest));
    } else {
        why = FileTexts::CopyFailed.arg(lastError(dest));
    }
    if (sqlite3_close(dest) != SQLITE_OK && ok) {
        ok = false;
        why = FileTexts::CopyFailed.arg(m_file.tempPath());
    }
    if (!ok)
        return fail(why);
    return check();
}

bool DatabaseCopy::check()
{
    // A fresh connection reads the copy from the file, not from the page cache of its writer.
    const QByteArray name = QFile::encodeName(m_file.tempPath());
    sqlite3* check = nullptr;
    bool ok = sqlite3_open_v2(name.constData(), &check, SQLITE_OPEN_READONLY, nullptr) == SQLITE_OK;
    const QString integrity = ok ? firstValue(check, "PRAGMA integrity_check(5)").toString() : lastError(check);
    ok = integrity == QStringLiteral("ok");
    const qint64 pages = ok ? firstValue(check, "PRAGMA page_count").toLongLong() : 0;
    const qint64 pageSize = ok ? firstValue(check, "PRAGMA page_size").toLongLong() : 0;
    sqlite3_close(check);
    if (!ok)
        return fail(FileTexts::CopyDamaged.arg(integrity.left(200)));
    m_size = pages * pageSize;
    return true;
}

bool DatabaseCopy::Amend(const std::function<void(CDatabase&)>& change)
{
    if (m_size < 0)
        return fail(FileTexts::CopyFailed.arg(m_target));
    try {
        // Through FileLayer as the copy itself was written, and with no journal: a journal beside
        // the temporary file would outlive a kill, and the copy is thrown away on any failure.
        CDatabase copy;
        copy.open(m_file.tempPath(), LayerVfsName());
        copy.Query(QStringLiteral("PRAGMA journal_mode=OFF"));
        copy.Execute(QStringLiteral("PRAGMA synchronous=FULL"));
        change(copy);
        copy.Close();
    } catch (const DbError& e) {
        return fail(FileTexts::CopyFailed.arg(e.message()));
    }
    return check();
}

namespace {

// As long as the program's own statements wait for another connection's lock.
constexpr int kLockWaitMs = 2000;

// SQLite's exclusive lock on a database file, as its writer takes it before a commit: while it
// is held no other connection, in this program or another, reads or writes the file.
class FileLock {
public:
    ~FileLock()
    {
        if (m_db) {
            sqlite3_exec(m_db, "ROLLBACK", nullptr, nullptr, nullptr);
            sqlite3_close(m_db);
        }
    }
    enum class Taken { Locked, Unlockable, Busy, Failed };
    // Unlockable: there is nothing SQLite can lock, so no reader of it to wait for: the file is
    // missing, or no database (damaged). Every other failure leaves the lock untaken, and why()
    // says why.
    Taken Take(const QString& path)
    {
        if (!QFileInfo(path).isFile())
            return Taken::Unlockable;
        const QByteArray name = QFile::encodeName(path);
        if (sqlite3_open_v2(name.constData(), &m_db, SQLITE_OPEN_READWRITE, nullptr) != SQLITE_OK) {
            m_why = lastError(m_db);
            sqlite3_close(m_db);
            m_db = nullptr;
            return Taken::Failed;
        }
        sqlite3_busy_timeout(m_db, kLockWaitMs);
        // A journal that a killed writer left is played back here first, into the file replaced.
        const int rc = sqlite3_exec(m_db, "BEGIN EXCLUSIVE", nullptr, nullptr, nullptr) & 0xff;
        if (rc == SQLITE_OK)
            return Taken::Locked;
        if (rc == SQLITE_NOTADB || rc == SQLITE_CORRUPT)
            return Taken::Unlockable;
        if (rc == SQLITE_BUSY || rc == SQLITE_LOCKED)
            return Taken::Busy;
        m_why = lastError(m_db);
        return Taken::Failed;
    }
    QString why() const { return m_why; }

private:
    sqlite3* m_db = nullptr;
    QString m_why;
};

} // namespace

bool DatabaseCopy::CommitLocked()
{
    if (m_size < 0)
        return fail(FileTexts::CopyFailed.arg(m_target));
    FileLock lock;
    switch (lock.Take(m_file.finalPath())) {
    case FileLock::Taken::Locked:
    case FileLock::Taken::Unlockable:
        break;
    case FileLock::Taken::Busy:
        m_busy = true;
        return fail(FileTexts::TargetBusy.arg(m_target));
    case FileLock::Taken::Failed:
        return fail(FileTexts::TargetNotLocked.arg(m_target, lock.why()));
    }
    // Renamed while the lock is held: a connection that opened the old file before finds it
    // moved at its next write and fails instead of writing into a file no name reaches.
    return Commit();
}

bool DatabaseCopy::Commit()
{
    if (m_size < 0)
        return fail(FileTexts::CopyFailed.arg(m_target));
    FileOps::RemoveJournals(m_file.finalPath());
    // The file must hold every page the copy counted, no more and no less.
    if (!m_file.Commit(m_size))
        return fail(m_file.error());
    return true;
}
