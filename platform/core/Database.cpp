#include "platform/core/Database.h"

#include "platform/core/DbErrorText.h"
#include "platform/core/TextFile.h"

#include <QFile>
#include <QFileInfo>
#include <sqlite3.h>

#include <cerrno>

#include <unistd.h>

DbError::DbError(const QString& message, int code)
    : std::runtime_error(message.toStdString()), m_message(message), m_code(code)
{
}

bool DbError::IsBusy() const
{
    const int primary = m_code & 0xff;
    return primary == SQLITE_BUSY || primary == SQLITE_LOCKED;
}

namespace {
CDatabase* g_default = nullptr;
quint64 g_connections = 0;

// Whether a file or folder takes no writes: no write permission, a read-only disk or a lock.
// One that is gone refuses nothing: it was moved or deleted.
bool refusesWrites(const QString& path)
{
    if (::access(QFile::encodeName(path).constData(), W_OK) == 0)
        return false;
    return errno == EACCES || errno == EROFS || errno == EPERM;
}

bool isWrite(const QString& sql)
{
    const QString head = sql.trimmed().left(8).toUpper();
    return !(head.startsWith(QLatin1String("SELECT")) || head.startsWith(QLatin1String("PRAGMA"))
             || head.startsWith(QLatin1String("SAVEPOIN")) || head.startsWith(QLatin1String("RELEASE"))
             || head.startsWith(QLatin1String("ROLLBACK")) || head.startsWith(QLatin1String("VACUUM")));
}
} // namespace

CDatabase::~CDatabase()
{
    Close();
}

CDatabase* CDatabase::Default() { return g_default; }

void CDatabase::noteChanges(qint64 before)
{
    const qint64 changed = sqlite3_total_changes64(m_db) - before;
    if (changed <= 0)
        return;
    if (m_levelChanges.isEmpty())
        ++m_committedWrites;
    else
        m_levelChanges.last() += changed;
}
void CDatabase::SetDefault(CDatabase* db) { g_default = db; }

void CDatabase::Open(const QString& path)
{
    open(path, nullptr);
}

void CDatabase::open(const QString& path, const char* vfs)
{
    Close();
    if (!QFileInfo(path).isFile())
        throw DbError(QStringLiteral("数据库文件不存在：%1").arg(path));
    const QByteArray name = path.toUtf8();
    if (sqlite3_open_v2(name.constData(), &m_db, SQLITE_OPEN_READWRITE, vfs) != SQLITE_OK) {
        const int code = m_db ? sqlite3_extended_errcode(m_db) : SQLITE_CANTOPEN;
        sqlite3_close(m_db);
        m_db = nullptr;
        throw DbError(DbErrorText::OpenFailed.arg(path, DbErrorText::ForCode(code)), code);
    }
    m_path = path;
    m_connection = ++g_connections;
    sqlite3_busy_timeout(m_db, 2000);
    // A file that is not a database fails here rather than at the first record set.
    try {
        Query(QStringLiteral("PRAGMA schema_version"));
    } catch (const DbError& e) {
        Close();
        throw DbError(DbErrorText::OpenFailed.arg(path, e.message()), e.code());
    }
}

void CDatabase::Create(const QString& path)
{
    Close();
    const QByteArray name = path.toUtf8();
    if (sqlite3_open_v2(name.constData(), &m_db, SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE, nullptr)
        != SQLITE_OK) {
        sqlite3_close(m_db);
        m_db = nullptr;
        throw DbError(QStringLiteral("无法创建数据库 %1").arg(path));
    }
    m_path = path;
    m_connection = ++g_connections;
}

DbVersion CDatabase::Version()
{
    DbVersion v;
    if (!m_db)
        return v;
    v.connection = m_connection;
    v.changes = sqlite3_total_changes(m_db);
    const QList<DbRow> r = Query(QStringLiteral("SELECT * FROM pragma_data_version, pragma_schema_version"));
    v.dataVersion = r.value(0).value(0).toLongLong();
    v.schemaVersion = r.value(0).value(1).toLongLong();
    return v;
}

void CDatabase::dropStatements()
{
    for (sqlite3_stmt* st : std::as_const(m_statements))
        sqlite3_finalize(st);
    m_statements.clear();
}

void CDatabase::Close()
{
    dropStatements();
    if (m_db) {
        sqlite3_close_v2(m_db);
        m_db = nullptr;
    }
    m_depth = 0;
    m_lost = false;
    m_levelChanges.clear();
    if (g_default == this)
        g_default = nullptr;
}

// The message says in words what failed; the statement stays out of it.
void CDatabase::fail()
{
    if (!m_db)
        raise(DbErrorText::NotOpen, 0);
    failStatement(sqlite3_extended_errcode(m_db));
}

void CDatabase::failStatement(int code)
{
    // A disk error or a journal that cannot be opened may be a file or folder made read-only after
    // the file was opened: the file and its folder say which it was.
    const int primary = code & 0xff;
    const bool fileWritable = primary != SQLITE_IOERR || m_path.isEmpty() || !refusesWrites(m_path);
    const bool folderWritable = primary != SQLITE_CANTOPEN || m_path.isEmpty()
                             || !refusesWrites(QFileInfo(m_path).absolutePath());
    raise(DbErrorText::ForStatementCode(code, fileWritable, folderWritable), code);
}

void CDatabase::noteFailure()
{
    ++m_failures;
    if (m_depth > 0 && m_db && sqlite3_get_autocommit(m_db))
        m_lost = true;
}

void CDatabase::raise(const QString& message, int code)
{
    noteFailure();
    throw DbError(message, code);
}

void CDatabase::endLostLevel()
{
    --m_depth;
    if (!m_levelChanges.isEmpty())
        m_levelChanges.removeLast();
    if (m_depth <= 0) {
        m_depth = 0;
        m_lost = false;
    }
}

// Statements are kept prepared by their text: a save runs the same few texts for every row.
sqlite3_stmt* CDatabase::prepare(const QString& sql, const QVariantList& params)
{
    if (!m_db)
        raise(DbErrorText::NotOpen, 0);
    // Statements after SQLite ended the transaction would each commit on their own.
    if (m_lost)
        raise(DbErrorText::TransactionLost, 0);
    if (m_writeHook && isWrite(sql)) {
        try {
            m_writeHook(sql);
        } catch (const DbError&) {
            noteFailure();
            throw;
        }
    }
    sqlite3_stmt* st = m_statements.value(sql);
    if (!st) {
        const QByteArray text = sql.toUtf8();
        if (sqlite3_prepare_v2(m_db, text.constData(), int(text.size()), &st, nullptr) != SQLITE_OK)
            fail();
        if (m_statements.size() >= MaxKeptStatements)
            dropStatements();
        m_statements.insert(sql, st);
    }
    for (int i = 0; i < params.size(); ++i) {
        const QVariant& v = params[i];
        int rc;
        if (v.isNull())
            rc = sqlite3_bind_null(st, i + 1);
        else if (v.typeId() == QMetaType::QString) {
            const QByteArray b = v.toString().toUtf8();
            rc = sqlite3_bind_text(st, i + 1, b.constData(), int(b.size()), SQLITE_TRANSIENT);
        } else if (v.typeId() == QMetaType::QByteArray) {
            const QByteArray b = v.toByteArray();
            rc = sqlite3_bind_blob(st, i + 1, b.constData(), int(b.size()), SQLITE_TRANSIENT);
        } else if (v.typeId() == QMetaType::Double)
            rc = sqlite3_bind_double(st, i + 1, v.toDouble());
        else
            rc = sqlite3_bind_int64(st, i + 1, v.toLongLong());
        if (rc != SQLITE_OK)
            finish(st, rc);
    }
    return st;
}

// Readies a kept statement for its next use; a step that ended in an error throws, with the
// error read before the reset.
void CDatabase::finish(sqlite3_stmt* st, int rc)
{
    if (rc == SQLITE_DONE) {
        sqlite3_reset(st);
        sqlite3_clear_bindings(st);
        return;
    }
    const int code = sqlite3_extended_errcode(m_db);
    sqlite3_reset(st);
    sqlite3_clear_bindings(st);
    failStatement(code);
}

void CDatabase::Execute(const QString& sql, const QVariantList& params)
{
    sqlite3_stmt* st = prepare(sql, params);
    const qint64 before = sqlite3_total_changes64(m_db);
    int rc;
    while ((rc = sqlite3_step(st)) == SQLITE_ROW) {
    }
    finish(st, rc);
    noteChanges(before);
}

void CDatabase::ExecuteScript(const QString& sql)
{
    if (!m_db)
        raise(DbErrorText::NotOpen, 0);
    if (m_lost)
        raise(DbErrorText::TransactionLost, 0);
    if (m_writeHook) {
        try {
            m_writeHook(sql);
        } catch (const DbError&) {
            noteFailure();
            throw;
        }
    }
    char* err = nullptr;
    const QByteArray text = sql.toUtf8();
    const qint64 before = sqlite3_total_changes64(m_db);
    if (sqlite3_exec(m_db, text.constData(), nullptr, nullptr, &err) != SQLITE_OK) {
        sqlite3_free(err);
        const int code = sqlite3_extended_errcode(m_db);
        failStatement(code);
    }
    noteChanges(before);
}

QList<DbRow> CDatabase::Query(const QString& sql, const QVariantList& params)
{
    sqlite3_stmt* st = prepare(sql, params);
    const qint64 before = sqlite3_total_changes64(m_db);
    // A kept statement is prepared again inside its step when the schema changed, so the
    // columns are counted per row; and it is reset even when reading a row throws.
    struct Reset {
        sqlite3_stmt* st;
        bool armed = true;
        ~Reset()
        {
            if (armed) {
                sqlite3_reset(st);
                sqlite3_clear_bindings(st);
            }
        }
    } guard{st};
    QList<DbRow> rows;
    int rc;
    while ((rc = sqlite3_step(st)) == SQLITE_ROW) {
        const int cols = sqlite3_data_count(st);
        DbRow row;
        row.reserve(cols);
        for (int c = 0; c < cols; ++c) {
            switch (sqlite3_column_type(st, c)) {
            case SQLITE_INTEGER: row.append(QVariant(qlonglong(sqlite3_column_int64(st, c)))); break;
            case SQLITE_FLOAT: row.append(QVariant(sqlite3_column_double(st, c))); break;
            case SQLITE_NULL: row.append(QVariant()); break;
            case SQLITE_BLOB:
                row.append(QVariant(QByteArray(static_cast<const char*>(sqlite3_column_blob(st, c)),
                                               sqlite3_column_bytes(st, c))));
                break;
            default: {
                // Texts written by older tools are in the legacy code page, not UTF-8.
                const QByteArrayView bytes(reinterpret_cast<const char*>(sqlite3_column_text(st, c)),
                                           sqlite3_column_bytes(st, c));
                row.append(QVariant(bytes.isValidUtf8() ? QString::fromUtf8(bytes)
                                                        : TextFile::Decode(bytes.toByteArray())));
            }
            }
        }
        rows.append(row);
    }
    guard.armed = false;
    finish(st, rc);
    noteChanges(before);
    return rows;
}

qint64 CDatabase::LastInsertId() const
{
    return m_db ? sqlite3_last_insert_rowid(m_db) : 0;
}

bool CDatabase::HasTable(const QString& name)
{
    return !Query(QStringLiteral("SELECT name FROM sqlite_master WHERE type='table' AND name=?"), {name}).isEmpty();
}

void CDatabase::Begin()
{
    Execute(QStringLiteral("SAVEPOINT kb_%1").arg(m_depth));
    ++m_depth;
    m_levelChanges.append(0);
}

void CDatabase::Commit()
{
    if (m_depth <= 0)
        return;
    if (m_lost) {
        // Nothing of the transaction is left to commit: saying so is the only honest answer.
        endLostLevel();
        raise(DbErrorText::TransactionLost, 0);
    }
    --m_depth;
    const qint64 changed = m_levelChanges.isEmpty() ? 0 : m_levelChanges.takeLast();
    try {
        Execute(QStringLiteral("RELEASE kb_%1").arg(m_depth));
    } catch (const DbError&) {
        // A commit refused (the file held by another program) leaves the transaction open: it is
        // rolled back, or every later statement would join a transaction that nothing commits.
        // A nested level gives its own writes back and leaves the levels around it to their callers.
        if (m_lost) {
            // SQLite ended the whole transaction: the levels around this one are lost too.
        } else if (m_depth == 0 && !sqlite3_get_autocommit(m_db)) {
            try {
                Execute(QStringLiteral("ROLLBACK"));
            } catch (const DbError&) {
            }
        } else if (m_depth > 0) {
            try {
                Execute(QStringLiteral("ROLLBACK TO kb_%1").arg(m_depth));
                Execute(QStringLiteral("RELEASE kb_%1").arg(m_depth));
            } catch (const DbError&) {
            }
        }
        throw;
    }
    // A released level's rows belong to the level around it; the outermost one commits them.
    if (m_levelChanges.isEmpty()) {
        if (changed > 0)
            ++m_committedWrites;
    } else {
        m_levelChanges.last() += changed;
    }
}

void CDatabase::Rollback()
{
    if (m_depth <= 0)
        return;
    if (m_lost) {
        endLostLevel();
        return;
    }
    --m_depth;
    if (!m_levelChanges.isEmpty())
        m_levelChanges.removeLast();
    // The outermost level ends the transaction itself: releasing a rolled-back savepoint would
    // still commit, and the file's change counter would move although no data changed.
    if (m_depth == 0) {
        Execute(QStringLiteral("ROLLBACK"));
        return;
    }
    Execute(QStringLiteral("ROLLBACK TO kb_%1").arg(m_depth));
    Execute(QStringLiteral("RELEASE kb_%1").arg(m_depth));
}
