#pragma once

// Database files told apart by a tag in settings row 9, the ways of damaging them, and a fake view,
// for the shell's tests.
#include "platform/core/AtomicFile.h"
#include "platform/core/Database.h"
#include "view/core/IShellView.h"
#include "school/store/FileNames.h"
#include "school/store/Schema.h"
#include "school/store/SettingsRows.h"
#include "tests/support/TempDatabase.h"

#include <QDir>
#include <QFile>
#include <QStringList>
#include <QTemporaryDir>

#include <atomic>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <functional>
#include <random>
#include <vector>

#include <sqlite3.h>

// A program folder of its own for one test.
struct DataFolderFixture {
    QTemporaryDir dir;
    QString file(const QString& name) const { return dir.filePath(name); }
    QString db() const { return file(FileNames::Database); }
    QString snapshot() const { return file(FileNames::StartSnapshot); }
    QString daily() const { return file(FileNames::DailyCopy); }
    // The copies of the database kept aside under that tag.
    QStringList kept(const QString& tag) const
    {
        return QDir(dir.path()).entryList({FileNames::Database + QLatin1Char('.') + tag + QStringLiteral("-*")}, QDir::Files);
    }
};

inline QByteArray bytesOf(const QString& path)
{
    QFile f(path);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

inline void MakeTaggedDatabase(const QString& path, const QString& tag)
{
    QFile::remove(path);
    CDatabase db;
    db.Create(path);
    Schema::Create(db);
    // A period layout the program can hold: a file without one fails the file checks.
    FrameworkNumbers numbers;
    numbers.morning = 4;
    numbers.afternoon = 3;
    SettingsStore::SaveFrameworkNumbers(db, numbers);
    SettingsStore::WriteText(db, 9, tag);
    db.Close();
}

// A file holding the demonstration school: 11 classes of 4 + 3 periods, their 77 timetable rows,
// each class named in the memo of its first row. False when the school's script cannot be read.
inline bool MakeDemoFile(const QString& path)
{
    QFile::remove(path);
    CDatabase db;
    db.Create(path);
    Schema::Create(db);
    return LoadDemoSchool(db);
}

// The tag of a database file; "<none>" when it does not open as one.
inline QString TagOf(const QString& path)
{
    if (!QFile::exists(path))
        return QStringLiteral("<none>");
    try {
        CDatabase db;
        db.Open(path);
        return SettingsStore::Read(db).col2[8];
    } catch (const DbError&) {
        return QStringLiteral("<none>");
    }
}

// The ways a present file can be unusable, each made from a good tagged database.
struct DatabaseDamage {
    const char* name;
    std::function<void(const QString& path)> apply;
    bool mendedAtStart = false; // the start-up mends it in place rather than restoring a copy
};

inline void ExecOnFile(const QString& path, const QString& sql)
{
    CDatabase db;
    db.Open(path);
    db.ExecuteScript(sql);
}

inline void WriteFileBytes(const QString& path, const QByteArray& bytes)
{
    QFile f(path);
    if (!f.open(QIODevice::WriteOnly | QIODevice::Truncate))
        return;
    f.write(bytes);
}

// Many timetable rows, so that Wendrix spans pages that a damage can hit.
inline void FillTimetableRows(const QString& path)
{
    CDatabase db;
    db.Open(path);
    DbTransaction tx(db);
    for (int i = 0; i < 400; ++i)
        db.Execute(QStringLiteral("INSERT INTO Wendrix (Monday, Memo) VALUES (?, ?)"),
                   {QStringLiteral("语文(张老师)%1").arg(i), QString(40, QLatin1Char('x'))});
    tx.commit();
}

inline void DamagePageOf(const QString& path, const QString& table)
{
    qint64 root = 0, pageSize = 0;
    {
        CDatabase db;
        db.Open(path);
        root = db.Query(QStringLiteral("SELECT rootpage FROM sqlite_master WHERE name = ?"), {table}).value(0).value(0).toLongLong();
        pageSize = db.Query(QStringLiteral("PRAGMA page_size")).value(0).value(0).toLongLong();
    }
    QFile f(path);
    if (f.open(QIODevice::ReadWrite) && f.seek((root - 1) * pageSize))
        f.write(QByteArray(int(pageSize), '\x5a'));
}

// Overwrites a page from byte 8 on with bytes drawn from seed: a leaf keeps its header, so its
// cells read as rows of any number and content.
inline void ScramblePage(const QString& path, qint64 page, unsigned seed)
{
    qint64 pageSize = 0;
    {
        CDatabase db;
        db.Open(path);
        pageSize = db.Query(QStringLiteral("PRAGMA page_size")).value(0).value(0).toLongLong();
    }
    std::mt19937 random(seed);
    QByteArray bytes(int(pageSize) - 8, Qt::Uninitialized);
    for (char& b : bytes)
        b = char(random() & 0xff);
    QFile f(path);
    if (f.open(QIODevice::ReadWrite) && f.seek((page - 1) * pageSize + 8))
        f.write(bytes);
}

// The same done to the root page of a table.
inline void ScramblePageOf(const QString& path, const QString& table, unsigned seed)
{
    qint64 root = 0;
    {
        CDatabase db;
        db.Open(path);
        root = db.Query(QStringLiteral("SELECT rootpage FROM sqlite_master WHERE name = ?"), {table}).value(0).value(0).toLongLong();
    }
    ScramblePage(path, root, seed);
}

enum class Leaf { First, Middle, Last };

// Overwrites one leaf page of a table with garbage, or from byte 8 on with bytes drawn from a
// seed other than 0; the rows that page held.
inline qint64 DamageLeaf(const QString& path, const QString& table, Leaf which = Leaf::Middle, unsigned seed = 0)
{
    qint64 page = 0, rows = 0, pageSize = 0;
    {
        CDatabase db;
        db.Open(path);
        const auto leaves = db.Query(
            QStringLiteral("SELECT pageno, ncell FROM dbstat WHERE name = ? AND pagetype = 'leaf' ORDER BY path"), {table});
        if (leaves.size() < 3)
            return 0;
        const qsizetype at = which == Leaf::First ? 0 : which == Leaf::Last ? leaves.size() - 1 : leaves.size() / 2;
        page = leaves[at].value(0).toLongLong();
        rows = leaves[at].value(1).toLongLong();
        pageSize = db.Query(QStringLiteral("PRAGMA page_size")).value(0).value(0).toLongLong();
    }
    if (seed != 0) {
        ScramblePage(path, page, seed);
        return rows;
    }
    QFile f(path);
    if (!f.open(QIODevice::ReadWrite) || !f.seek((page - 1) * pageSize))
        return 0;
    f.write(QByteArray(int(pageSize), '\x5a'));
    return rows;
}

// Counts the statements run on every connection to a kept damaged file opened while it lives
// (the reads of a rescue) and the rows changed in the rescue's new database (its writes). A
// rescue that runs away ends the test binary rather than spinning or filling the disk.
class RescueCounts {
public:
    static constexpr qint64 Runaway = 1000000;
    RescueCounts()
    {
        s_reads = 0;
        s_written = 0;
        sqlite3_auto_extension(reinterpret_cast<void (*)(void)>(&arm));
    }
    ~RescueCounts() { sqlite3_cancel_auto_extension(reinterpret_cast<void (*)(void)>(&arm)); }
    qint64 reads() const { return s_reads; }
    qint64 written() const { return s_written; }

private:
    static int arm(sqlite3* db, const char**, const sqlite3_api_routines*)
    {
        static const QByteArray newFile = AtomicFile::TempPrefix.toUtf8();
        const char* name = sqlite3_db_filename(db, "main");
        if (name && std::strstr(name, ".damaged-"))
            sqlite3_trace_v2(db, SQLITE_TRACE_STMT, &onStatement, nullptr);
        else if (name && std::strstr(name, newFile.constData()))
            sqlite3_update_hook(db, &onChange, nullptr);
        return SQLITE_OK;
    }
    static void runaway(const char* what, qint64 n)
    {
        std::fprintf(stderr, "the rescue did not end: %lld %s\n", static_cast<long long>(n), what);
        std::abort();
    }
    static int onStatement(unsigned, void*, void*, void*)
    {
        if (++s_reads > Runaway)
            runaway("reads of the damaged file", s_reads);
        return 0;
    }
    static void onChange(void*, int, const char*, const char*, sqlite3_int64)
    {
        if (++s_written > Runaway)
            runaway("rows written into the new file", s_written);
    }
    static inline std::atomic<qint64> s_reads{0};
    static inline std::atomic<qint64> s_written{0};
};

inline const std::vector<DatabaseDamage>& DatabaseDamages()
{
    static const std::vector<DatabaseDamage> list = {
        {"empty", [](const QString& p) { WriteFileBytes(p, QByteArray()); }},
        {"random bytes", [](const QString& p) { WriteFileBytes(p, QByteArray(8192, '\x13')); }},
        {"truncated", [](const QString& p) {
             FillTimetableRows(p);
             QFile f(p);
             f.resize(f.size() / 2);
         }},
        {"damaged page", [](const QString& p) { FillTimetableRows(p); DamagePageOf(p, QStringLiteral("Wendrix")); }},
        {"missing table", [](const QString& p) { ExecOnFile(p, QStringLiteral("DROP TABLE CourseSet")); }},
        {"missing column", [](const QString& p) { ExecOnFile(p, QStringLiteral("ALTER TABLE TeacherPlan DROP COLUMN Memo")); }, true},
        {"eight settings rows", [](const QString& p) { ExecOnFile(p, QStringLiteral("DELETE FROM GridState WHERE id = 9")); }},
        {"impossible periods", [](const QString& p) { ExecOnFile(p, QStringLiteral("UPDATE GridState SET Num = 40 WHERE id = 1")); }},
        {"text periods", [](const QString& p) { ExecOnFile(p, QStringLiteral("UPDATE GridState SET Num = 'abc' WHERE id = 2")); }},
    };
    return list;
}

struct FakeView : IShellView {
    bool changed = false;
    bool edit = false;
    int dirty = 0;
    int mouse = 1;
    CDatabase* db = nullptr;        // checked closed by the fake file steps
    bool saveFails = false;         // the unsaved week's save fails at the close
    QStringList calls;

    bool PrepareToClose() override { return !saveFails; }
    bool ChangedInRun() const override { return changed; }
    // As the model counts it: by what the database committed.
    bool ChangeSchoolData(const std::function<void()>& write) override
    {
        const quint64 before = db ? db->CommittedWrites() : 0;
        write();
        const bool c = db && db->CommittedWrites() != before;
        changed = changed || c;
        calls << QStringLiteral("changed");
        return c;
    }
    void ForgetChangesOfRun() override { changed = false; calls << QStringLiteral("changed"); }
    bool EditMode() const override { return edit; }
    void SetEditMode(bool on) override { edit = on; calls << (on ? QStringLiteral("edit on") : QStringLiteral("edit off")); }
    DirtyState GetDirtyState() const override { return DirtyState(dirty); }
    int MouseMode() const override { return mouse; }
    void CancelSourceCell() override { calls << QStringLiteral("cancel source"); }
    void CloseDataSources() override { calls << QStringLiteral("close sources"); }
    void ReopenDataSources() override { calls << QStringLiteral("reopen sources"); }
};
