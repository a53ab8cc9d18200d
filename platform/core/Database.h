#pragma once

#include <QHash>
#include <QString>
#include <QVariant>
#include <QList>

#include <functional>
#include <stdexcept>

struct sqlite3;
struct sqlite3_stmt;

// A failure of the database: the stand-in for the exceptions of the old record sets.
// The message is shown to the user as it stands.
class DbError : public std::runtime_error {
public:
    explicit DbError(const QString& message, int code = 0);
    QString message() const { return m_message; }
    // SQLite's result code (0 when the failure did not come from SQLite).
    int code() const { return m_code; }
    // The file is held by another connection or program: the data may be sound.
    bool IsBusy() const;

private:
    QString m_message;
    int m_code = 0;
};

// One rows-and-columns answer of a query.
using DbRow = QList<QVariant>;

// What a cache of table contents compares to know that it is still current: the connection (a
// new number at every open), the rows changed through it, and the commits and schema changes
// seen from it (other connections included).
struct DbVersion {
    quint64 connection = 0;
    qint64 changes = 0;
    qint64 dataVersion = 0;
    qint64 schemaVersion = 0;
    bool operator==(const DbVersion&) const = default;
};

// The one connection of the program to its SQLite database file.
// Values always go in as bound parameters; statements are fixed texts.
class CDatabase {
public:
    CDatabase() = default;
    ~CDatabase();
    CDatabase(const CDatabase&) = delete;
    CDatabase& operator=(const CDatabase&) = delete;

    // Opens an existing file read-write; a missing file is an error, never a new empty database.
    void Open(const QString& path);
    // Creates a new, empty file (used by the tools that make databases and by tests).
    void Create(const QString& path);
    void Close();
    bool IsOpen() const { return m_db != nullptr; }
    QString path() const { return m_path; }

    // Runs one statement; any failure throws (fail-on-error).
    void Execute(const QString& sql, const QVariantList& params = {});
    // Runs a whole script of statements without parameters.
    void ExecuteScript(const QString& sql);
    QList<DbRow> Query(const QString& sql, const QVariantList& params = {});
    qint64 LastInsertId() const;
    DbVersion Version();
    bool HasTable(const QString& name);

    // Nested transactions through savepoints; an exception inside rolls back that level.
    void Begin();
    void Commit();
    void Rollback();
    int transactionDepth() const { return m_depth; }

    // How many writes that changed rows this connection has committed so far, on every table: a
    // statement outside a transaction, or a whole outermost transaction. A change of it is a
    // change of this file's data; a write rolled back never counts, nor one of another connection
    // (a file checked, a model database built in memory).
    quint64 CommittedWrites() const { return m_committedWrites; }
    // How many statements and commits of this connection have failed so far: a change of it
    // tells a caller that something it holds in memory may be ahead of the file.
    quint64 FailedWrites() const { return m_failures; }

    // Tests make a write fail in the middle of a save with this: it is called before
    // each statement that changes data, and may throw.
    void setWriteHook(std::function<void(const QString& sql)> hook) { m_writeHook = std::move(hook); }

    // The connection that record sets use when they are handed none.
    static CDatabase* Default();
    static void SetDefault(CDatabase* db);

private:
    friend class DatabaseCopy; // copies the open connection with SQLite's backup API
    // Open through the SQLite file system vfs (nullptr: the default one).
    void open(const QString& path, const char* vfs);
    sqlite3_stmt* prepare(const QString& sql, const QVariantList& params);
    void finish(sqlite3_stmt* st, int rc);
    void dropStatements();
    // Counts the rows a statement changed (total_changes before it ran) for its transaction level.
    void noteChanges(qint64 before);
    [[noreturn]] void fail();
    // The failure of a statement by SQLite's code, in the words of DbErrorText.
    [[noreturn]] void failStatement(int code);
    // Every failure passes here: it is counted, and a transaction that SQLite ended by itself
    // (a full disk, an I/O error) is marked lost, so that no later statement of it runs outside it.
    [[noreturn]] void raise(const QString& message, int code);
    void noteFailure();
    // A level of a lost transaction ends without a statement; the last one clears the mark.
    void endLostLevel();

    static constexpr int MaxKeptStatements = 128;
    QHash<QString, sqlite3_stmt*> m_statements;

    sqlite3* m_db = nullptr;
    quint64 m_connection = 0;
    QString m_path;
    int m_depth = 0;
    quint64 m_committedWrites = 0;
    quint64 m_failures = 0;
    // SQLite rolled the open transaction back on its own while levels of it were still open.
    bool m_lost = false;
    // Rows changed at each open transaction level and not yet rolled back.
    QList<qint64> m_levelChanges;
    std::function<void(const QString&)> m_writeHook;
};

// Commits on commit(), rolls back when left without it (an exception, an early return).
class DbTransaction {
public:
    explicit DbTransaction(CDatabase& db) : m_db(db) { m_db.Begin(); }
    ~DbTransaction()
    {
        if (!m_done) {
            try { m_db.Rollback(); } catch (...) {}
        }
    }
    // The level is ended by Commit even when it throws: the destructor has nothing left to undo.
    void commit()
    {
        m_done = true;
        m_db.Commit();
    }

private:
    CDatabase& m_db;
    bool m_done = false;
};
