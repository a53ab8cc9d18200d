#include "platform/core/AtomicFile.h"
#include "platform/core/Database.h"
#include "platform/core/DatabaseCopy.h"
#include "platform/core/FileOps.h"
#include "platform/core/FileTexts.h"
#include "platform/core/ProtectedFiles.h"
#include "platform/core/TextFile.h"
#include "tests/support/FailingFileLayer.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <functional>

#include <unistd.h>

namespace {

QByteArray bytesOf(const QString& path)
{
    QFile f(path);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray("<none>");
}

void writeBytes(const QString& path, const QByteArray& bytes)
{
    QFile f(path);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly | QIODevice::Truncate));
    ASSERT_EQ(f.write(bytes), bytes.size());
}

// A database of a few dozen pages, some of them overflow pages, told apart by its tag.
void makeDatabase(const QString& path, const QString& tag)
{
    QFile::remove(path);
    CDatabase db;
    db.Create(path);
    db.Execute(QStringLiteral("CREATE TABLE t (id INTEGER PRIMARY KEY, tag TEXT, pad BLOB)"));
    DbTransaction tx(db);
    for (int i = 0; i < 20; ++i)
        db.Execute(QStringLiteral("INSERT INTO t (tag, pad) VALUES (?, ?)"), {tag, QByteArray(i % 5 == 0 ? 9000 : 2000, char('a' + i % 26))});
    tx.commit();
}

QString tagOf(const QString& path)
{
    try {
        CDatabase db;
        db.Open(path);
        return db.Query(QStringLiteral("SELECT tag FROM t ORDER BY id LIMIT 1")).value(0).value(0).toString();
    } catch (const DbError&) {
        return QStringLiteral("<none>");
    }
}

// One whole-file write: setup puts the old target (and a source) into a fresh folder, write
// replaces the target and says whether it succeeded.
struct Scenario {
    QString target;
    std::function<void(const QString& folder)> setup;
    std::function<bool(const QString& folder)> write;
    // A write cut short inside a database copy can go unseen (the content of an overflow page
    // is in no check); only the size shows one at the end of the file.
    bool onlyTheLastWriteCutShort = false;
};

struct Failure {
    int fullFromWrite = 0;
    qint64 lastBytes = 0;
    int failSync = 0;
    int lieAtWrite = 0;
};

// Counts the writes and syncs of a clean run, then fails each of them in turn (with and
// without a last part of the bytes reaching the disk, or cut short without a word): every
// failure is reported and keeps the old target byte for byte, and no temporary file stays.
void expectEveryFailureKeepsTheOldFile(const Scenario& s)
{
    int writes = 0;
    int syncs = 0;
    {
        QTemporaryDir dir;
        s.setup(dir.path());
        FailingFileLayer count;
        ASSERT_TRUE(s.write(dir.path()));
        writes = count.writes;
        syncs = count.syncs;
    }
    // A writer that never syncs reports files written that a power cut takes back.
    ASSERT_GT(writes, 0);
    ASSERT_GT(syncs, 0);
    std::vector<Failure> failures;
    for (int n = 1; n <= writes; ++n) {
        failures.push_back({n, 0, 0, 0});
        failures.push_back({n, 1, 0, 0});
        if (!s.onlyTheLastWriteCutShort || n == writes)
            failures.push_back({0, 0, 0, n});
    }
    for (int n = 1; n <= syncs; ++n)
        failures.push_back({0, 0, n, 0});
    for (const Failure& f : failures) {
        SCOPED_TRACE(testing::Message() << "full from write " << f.fullFromWrite << " (" << f.lastBytes
                                        << " bytes more), failing sync " << f.failSync
                                        << ", write cut short " << f.lieAtWrite);
        QTemporaryDir dir;
        s.setup(dir.path());
        const QString target = QDir(dir.path()).filePath(s.target);
        const QByteArray old = bytesOf(target);
        {
            FailingFileLayer layer;
            layer.fullFromWrite = f.fullFromWrite;
            layer.lastBytes = f.lastBytes;
            layer.failSync = f.failSync;
            layer.lieAtWrite = f.lieAtWrite;
            EXPECT_FALSE(s.write(dir.path()));
        }
        EXPECT_TRUE(bytesOf(target) == old);
        EXPECT_EQ(TempFilesIn(dir.path()), QStringList());
    }
}

QString in(const QString& folder, const char* name)
{
    return QDir(folder).filePath(QString::fromLatin1(name));
}

} // namespace

TEST(WholeFileWrite, TextFileFailureKeepsTheOldFile)
{
    expectEveryFailureKeepsTheOldFile({QStringLiteral("report.txt"),
                                       [](const QString& d) { writeBytes(in(d, "report.txt"), "the earlier report\r\n"); },
                                       [](const QString& d) {
                                           return TextFile::Write(in(d, "report.txt"), QString(5000, QChar(0x8BFE)));
                                       }});
}

TEST(WholeFileWrite, TextFileFailureCreatesNoNewFile)
{
    QTemporaryDir dir;
    FailingFileLayer layer;
    layer.failSync = 1;
    EXPECT_FALSE(TextFile::Write(in(dir.path(), "new.txt"), QStringLiteral("甲")));
    EXPECT_FALSE(QFileInfo::exists(in(dir.path(), "new.txt")));
    EXPECT_EQ(TempFilesIn(dir.path()), QStringList());
}

TEST(WholeFileWrite, ReplaceFileFailureKeepsTheOldFile)
{
    // Three and a half pieces of the copy, so that a failure can hit the first, a middle and
    // the last one.
    QByteArray source(int(3.5 * (1 << 20)), '\0');
    for (qsizetype i = 0; i < source.size(); ++i)
        source[i] = char(i * 7 % 251);
    expectEveryFailureKeepsTheOldFile({QStringLiteral("target"),
                                       [&](const QString& d) {
                                           writeBytes(in(d, "source"), source);
                                           writeBytes(in(d, "target"), "old content");
                                       },
                                       [](const QString& d) {
                                           QString why;
                                           const bool ok = FileOps::ReplaceFile(in(d, "source"), in(d, "target"), &why);
                                           EXPECT_EQ(ok, why.isEmpty());
                                           return ok;
                                       }});
}

TEST(WholeFileWrite, DatabaseCopyFailureKeepsTheOldFile)
{
    QTemporaryDir made;
    makeDatabase(in(made.path(), "live.db"), QStringLiteral("new"));
    makeDatabase(in(made.path(), "copy.db"), QStringLiteral("old"));
    const auto setup = [&](const QString& d) {
        for (const char* name : {"live.db", "copy.db"})
            ASSERT_TRUE(QFile::copy(in(made.path(), name), in(d, name)));
    };
    SCOPED_TRACE("from the open connection");
    expectEveryFailureKeepsTheOldFile({QStringLiteral("copy.db"), setup, [](const QString& d) {
                                           CDatabase db;
                                           db.Open(in(d, "live.db"));
                                           DatabaseCopy copy(in(d, "copy.db"));
                                           const bool ok = copy.CopyFrom(db) && copy.Commit();
                                           EXPECT_EQ(ok, copy.error().isEmpty());
                                           return ok;
                                       },
                                       true});
    SCOPED_TRACE("from a closed file");
    expectEveryFailureKeepsTheOldFile({QStringLiteral("copy.db"), setup, [](const QString& d) {
                                           DatabaseCopy copy(in(d, "copy.db"));
                                           return copy.CopyFromFile(in(d, "live.db")) && copy.Commit();
                                       },
                                       true});
}

TEST(WholeFileWrite, DatabaseCopyHoldsTheSourceAndReplacesStaleJournals)
{
    QTemporaryDir dir;
    makeDatabase(in(dir.path(), "live.db"), QStringLiteral("new"));
    makeDatabase(in(dir.path(), "copy.db"), QStringLiteral("old"));
    writeBytes(in(dir.path(), "copy.db-journal"), QByteArray(4096, 'j'));
    CDatabase db;
    db.Open(in(dir.path(), "live.db"));
    DatabaseCopy copy(in(dir.path(), "copy.db"));
    ASSERT_TRUE(copy.CopyFrom(db) && copy.Commit()) << copy.error().toStdString();
    EXPECT_EQ(tagOf(in(dir.path(), "copy.db")), QStringLiteral("new"));
    EXPECT_FALSE(QFileInfo::exists(in(dir.path(), "copy.db-journal")));
    EXPECT_EQ(TempFilesIn(dir.path()), QStringList());
}

TEST(WholeFileWrite, DatabaseCopyRefusesAnOpenTransactionAndItsOwnTarget)
{
    QTemporaryDir dir;
    makeDatabase(in(dir.path(), "live.db"), QStringLiteral("new"));
    CDatabase db;
    db.Open(in(dir.path(), "live.db"));
    {
        DbTransaction tx(db);
        DatabaseCopy copy(in(dir.path(), "copy.db"));
        EXPECT_FALSE(copy.CopyFrom(db));
        EXPECT_FALSE(copy.Commit());
    }
    DatabaseCopy self(in(dir.path(), "live.db"));
    EXPECT_FALSE(self.CopyFromFile(in(dir.path(), "live.db")));
    EXPECT_FALSE(QFileInfo::exists(in(dir.path(), "copy.db")));
    EXPECT_EQ(tagOf(in(dir.path(), "live.db")), QStringLiteral("new"));
    EXPECT_EQ(TempFilesIn(dir.path()), QStringList());
}

TEST(WholeFileWrite, ALinkStaysALinkAndItsFileGetsTheText)
{
    QTemporaryDir dir;
    writeBytes(in(dir.path(), "real.txt"), "old");
    ASSERT_TRUE(QFile::link(in(dir.path(), "real.txt"), in(dir.path(), "link.txt")));
    ASSERT_TRUE(TextFile::Write(in(dir.path(), "link.txt"), QStringLiteral("新")));
    EXPECT_TRUE(QFileInfo(in(dir.path(), "link.txt")).isSymLink());
    EXPECT_EQ(bytesOf(in(dir.path(), "real.txt")), QStringLiteral("新").toUtf8());
}

TEST(WholeFileWrite, LeftoversOfBrokenOffWritesGoAtTheNextWriteIntoTheFolder)
{
    QTemporaryDir dir;
    const QStringList leftovers = {QStringLiteral("kbcopy-Ab12Cd"), QStringLiteral("kbcopy-Ab12Cd-journal"),
                                   QStringLiteral("kbcopy-Zz99Yy-wal")};
    const QStringList own = {QStringLiteral("kbcopy.txt"), QStringLiteral("kbcopy-notes.txt"),
                             QStringLiteral("kbcopy-Ab12Cd.mdb")};
    for (const QString& name : leftovers + own)
        writeBytes(QDir(dir.path()).filePath(name), "x");
    // A write in progress keeps its temporary file while another write visits the folder.
    AtomicFile first(in(dir.path(), "first.txt"));
    ASSERT_TRUE(first.Open() && first.Write(QByteArray("first")));
    ASSERT_TRUE(TextFile::Write(in(dir.path(), "second.txt"), QStringLiteral("second")));
    ASSERT_TRUE(first.Commit());
    EXPECT_EQ(TempFilesIn(dir.path()), (QStringList{QStringLiteral("kbcopy-Ab12Cd.mdb"), QStringLiteral("kbcopy-notes.txt")}));
    EXPECT_TRUE(QFileInfo::exists(in(dir.path(), "kbcopy.txt")));
    EXPECT_EQ(bytesOf(in(dir.path(), "first.txt")), QByteArray("first"));
}

// The program folder's database and its copies are refused as the target of any user file,
// whatever way the path reaches them, and stay byte for byte as they were.
namespace {

const QStringList Kept = {QStringLiteral("Voveze20.mdb"), QStringLiteral("bgbak"), QStringLiteral("AutoBak")};

// A program folder with the database and the start snapshot (no daily copy yet), a folder
// beside it and links into the program folder.
struct ProgramFolder {
    QTemporaryDir root;
    QString program = root.filePath(QStringLiteral("prog"));
    QString other = root.filePath(QStringLiteral("other"));

    ProgramFolder()
    {
        QDir().mkpath(program + QStringLiteral("/txt"));
        QDir().mkpath(other);
        writeBytes(at(QStringLiteral("Voveze20.mdb")), "SQLite format 3 the school");
        writeBytes(at(QStringLiteral("bgbak")), "SQLite format 3 the run's start");
        QFile::link(at(QStringLiteral("Voveze20.mdb")), in(QStringLiteral("db-link.txt")));
        QFile::link(QStringLiteral("../prog/bgbak"), in(QStringLiteral("relative-link.txt")));
        QFile::link(program, in(QStringLiteral("alias")));
        QFile::link(at(QStringLiteral("AutoBak")), in(QStringLiteral("dangling.txt")));
        ::link(QFile::encodeName(at(QStringLiteral("Voveze20.mdb"))).constData(),
               QFile::encodeName(in(QStringLiteral("hard.mdb"))).constData());
        ProtectedFiles::Protect(program, Kept);
    }
    ~ProgramFolder() { ProtectedFiles::Protect(QString(), {}); }
    QString at(const QString& name) const { return program + QLatin1Char('/') + name; }
    QString in(const QString& name) const { return other + QLatin1Char('/') + name; }
};

} // namespace

TEST(ProtectedFiles, EveryWayToTheSchoolsFilesIsRefusedAndOtherFilesAreNot)
{
    ProgramFolder p;
    const struct {
        QString path;
        QString kept; // the protected name it reaches; empty when it may be written
    } cases[] = {
        {p.at(QStringLiteral("Voveze20.mdb")), QStringLiteral("Voveze20.mdb")},
        {p.at(QStringLiteral("bgbak")), QStringLiteral("bgbak")},
        {p.at(QStringLiteral("AutoBak")), QStringLiteral("AutoBak")},            // not there yet
        {p.at(QStringLiteral("txt/../Voveze20.mdb")), QStringLiteral("Voveze20.mdb")},
        {p.at(QStringLiteral("VOVEZE20.MDB")), QStringLiteral("Voveze20.mdb")},  // found without regard to case
        {p.at(QStringLiteral("autobak")), QStringLiteral("AutoBak")},
        {p.in(QStringLiteral("db-link.txt")), QStringLiteral("Voveze20.mdb")},
        {p.in(QStringLiteral("relative-link.txt")), QStringLiteral("bgbak")},
        {p.in(QStringLiteral("alias/bgbak")), QStringLiteral("bgbak")},
        {p.in(QStringLiteral("dangling.txt")), QStringLiteral("AutoBak")},
        {p.in(QStringLiteral("hard.mdb")), QStringLiteral("Voveze20.mdb")},
        {p.at(QStringLiteral("txt/Voveze20.mdb")), QString()},
        {p.at(QStringLiteral("Voveze20.mdb.txt")), QString()},
        {p.in(QStringLiteral("Voveze20.mdb")), QString()},
        {p.at(QStringLiteral("课表.txt")), QString()},
    };
    const QByteArray school = bytesOf(p.at(QStringLiteral("Voveze20.mdb")));
    const QByteArray start = bytesOf(p.at(QStringLiteral("bgbak")));
    for (const auto& c : cases) {
        SCOPED_TRACE(c.path.toStdString());
        const QString refusal = ProtectedFiles::RefusalFor(c.path);
        QString why;
        const bool written = TextFile::Write(c.path, QStringLiteral("课表\r\n"), &why);
        if (c.kept.isEmpty()) {
            EXPECT_EQ(refusal, QString());
            EXPECT_TRUE(written) << why.toStdString();
            continue;
        }
        EXPECT_EQ(refusal, FileTexts::ProtectedTarget.arg(QDir::toNativeSeparators(c.path), c.kept));
        EXPECT_FALSE(written);
        EXPECT_EQ(why, refusal);
    }
    EXPECT_EQ(bytesOf(p.at(QStringLiteral("Voveze20.mdb"))), school);
    EXPECT_EQ(bytesOf(p.at(QStringLiteral("bgbak"))), start);
    EXPECT_FALSE(QFileInfo::exists(p.at(QStringLiteral("AutoBak"))));
    EXPECT_FALSE(QFileInfo::exists(p.at(QStringLiteral("VOVEZE20.MDB"))));
    EXPECT_EQ(TempFilesIn(p.program), QStringList());

    // The program's own copies of the database still replace them.
    AtomicFile copy(p.at(QStringLiteral("AutoBak")), AtomicFile::Reach::ProgramFiles);
    ASSERT_TRUE(copy.Open());
    ASSERT_TRUE(copy.Write(school));
    ASSERT_TRUE(copy.Commit());
    EXPECT_EQ(bytesOf(p.at(QStringLiteral("AutoBak"))), school);
}

// The ".." after a linked folder, as the file system takes it: the folder the link leads to, not
// the one that holds the link; and a program folder that is itself named through a link.
TEST(ProtectedFiles, LinkedFoldersAreFollowedAsTheFileSystemFollowsThem)
{
    ProgramFolder p;
    QDir().mkpath(p.root.filePath(QStringLiteral("a/b/inner")));
    QFile::link(p.root.filePath(QStringLiteral("a/b/inner")), p.in(QStringLiteral("inner")));
    // other/inner/.. is a/b, so this link reaches prog/AutoBak, which is not there yet.
    QFile::link(QStringLiteral("../../../prog/AutoBak"), p.root.filePath(QStringLiteral("a/b/inner/up.txt")));
    const QString viaLinkedFolder = p.in(QStringLiteral("inner/up.txt"));
    EXPECT_EQ(ProtectedFiles::RefusalFor(viaLinkedFolder),
              FileTexts::ProtectedTarget.arg(QDir::toNativeSeparators(viaLinkedFolder), QStringLiteral("AutoBak")));
    EXPECT_FALSE(TextFile::Write(viaLinkedFolder, QStringLiteral("课表\r\n")));
    EXPECT_FALSE(QFileInfo::exists(p.at(QStringLiteral("AutoBak"))));

    ProtectedFiles::Protect(p.in(QStringLiteral("alias")), Kept);
    for (const QString& path : {p.at(QStringLiteral("autobak")), p.in(QStringLiteral("alias/Voveze20.mdb")),
                                p.in(QStringLiteral("db-link.txt"))})
        EXPECT_FALSE(ProtectedFiles::RefusalFor(path).isEmpty()) << path.toStdString();
    EXPECT_EQ(ProtectedFiles::RefusalFor(p.in(QStringLiteral("Voveze20.mdb"))), QString());
}

namespace {

// The names of the files (links included) in folder, sorted, to compare as one text.
std::string FileNames(const QString& folder)
{
    QStringList names = QDir(folder).entryList(QDir::Files | QDir::System);
    names.sort();
    return names.join(QLatin1Char(' ')).toStdString();
}

} // namespace

// The journals SQLite keeps beside the database and its copies are theirs: a backup or export
// there would be played back over the file or deleted at the next start. They are refused in the
// same ways; a name that only looks alike is not.
TEST(ProtectedFiles, TheJournalsOfTheSchoolsFilesAreRefusedAsTheFilesAre)
{
    ProgramFolder p;
    writeBytes(p.at(QStringLiteral("bgbak-journal")), "a hot journal");
    QFile::link(p.at(QStringLiteral("VOVEZE20.MDB-JOURNAL")), p.in(QStringLiteral("journal-link.pdf")));
    const struct {
        QString path;
        QString kept;
    } cases[] = {
        {p.at(QStringLiteral("Voveze20.mdb-journal")), QStringLiteral("Voveze20.mdb-journal")},
        {p.at(QStringLiteral("VOVEZE20.MDB-WAL")), QStringLiteral("Voveze20.mdb-wal")},
        {p.at(QStringLiteral("txt/../bgbak-shm")), QStringLiteral("bgbak-shm")},
        {p.at(QStringLiteral("BGBAK-Journal")), QStringLiteral("bgbak-journal")},   // there, in another case
        {p.at(QStringLiteral("AutoBak-journal")), QStringLiteral("AutoBak-journal")},
        {p.in(QStringLiteral("journal-link.pdf")), QStringLiteral("Voveze20.mdb-journal")}, // dangling
        {p.in(QStringLiteral("alias/autobak-wal")), QStringLiteral("AutoBak-wal")},
        {p.at(QStringLiteral("Voveze20.mdb-journal.txt")), QString()},
        {p.at(QStringLiteral("Voveze20-journal")), QString()},
        {p.at(QStringLiteral("txt/bgbak-journal")), QString()},
        {p.in(QStringLiteral("AutoBak-wal")), QString()},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.path.toStdString());
        QString why;
        const bool written = TextFile::Write(c.path, QStringLiteral("课表\r\n"), &why);
        if (c.kept.isEmpty()) {
            EXPECT_TRUE(written) << why.toStdString();
            continue;
        }
        EXPECT_FALSE(written);
        EXPECT_EQ(why, ProtectedFiles::JournalTarget.arg(QDir::toNativeSeparators(c.path), c.kept));
    }
    EXPECT_EQ(bytesOf(p.at(QStringLiteral("bgbak-journal"))), QByteArray("a hot journal"));
    EXPECT_EQ(FileNames(p.program), "Voveze20-journal Voveze20.mdb Voveze20.mdb-journal.txt bgbak bgbak-journal");
}

// What a dialog's check left under the school's names while it was open goes: only an empty plain
// file that was not there before. The database, a file with content, a link, a file there before
// and another name stay.
TEST(ProtectedFiles, OnlyEmptyFilesCreatedUnderTheSchoolsNamesAreRemoved)
{
    ProgramFolder p;
    writeBytes(p.at(QStringLiteral("AutoBak-wal")), "");
    const QStringList before = ProtectedFiles::Present();
    QStringList sorted = before;
    sorted.sort();
    EXPECT_EQ(sorted.join(QLatin1Char(' ')).toStdString(), "AutoBak-wal Voveze20.mdb bgbak");

    writeBytes(p.at(QStringLiteral("VOVEZE20.MDB")), "");
    writeBytes(p.at(QStringLiteral("bgbak-journal")), "");
    writeBytes(p.at(QStringLiteral("Voveze20.mdb-wal")), "written meanwhile");
    writeBytes(p.at(QStringLiteral("print.pdf")), "");
    QFile::link(p.in(QStringLiteral("nowhere")), p.at(QStringLiteral("autobak")));
    const QString chosen = p.in(QStringLiteral("课表.pdf"));
    const QString refusal = ProtectedFiles::RemoveCreatedSince(before, chosen);
    EXPECT_TRUE(refusal == FileTexts::ProtectedTarget.arg(QDir::toNativeSeparators(chosen), QStringLiteral("Voveze20.mdb"))
                || refusal == ProtectedFiles::JournalTarget.arg(QDir::toNativeSeparators(chosen), QStringLiteral("bgbak-journal")))
        << refusal.toStdString();
    EXPECT_EQ(FileNames(p.program), "AutoBak-wal Voveze20.mdb Voveze20.mdb-wal autobak bgbak print.pdf");
    EXPECT_EQ(bytesOf(p.at(QStringLiteral("Voveze20.mdb"))), QByteArray("SQLite format 3 the school"));
    EXPECT_EQ(ProtectedFiles::RemoveCreatedSince(before, chosen), QString());
}

// The running program's instance lock is kept by its name alone: reached in any of those ways it
// is refused with its own reason, names beside it are free, and no dialog's leftovers take an
// empty one away (a start that has just made it).
TEST(ProtectedFiles, TheInstanceLockIsKeptByItsNameAlone)
{
    ProgramFolder p;
    const QString lock = QStringLiteral("vdwendrix.lock");
    ProtectedFiles::Protect(p.program, Kept, {lock});
    writeBytes(p.at(lock), "4242\nhost\n");
    QFile::link(p.at(lock), p.in(QStringLiteral("lock-link.txt")));
    ::link(QFile::encodeName(p.at(lock)).constData(), QFile::encodeName(p.in(QStringLiteral("hard.lock"))).constData());
    const struct {
        QString path;
        bool kept;
    } cases[] = {
        {p.at(lock), true},
        {p.at(QStringLiteral("VDWENDRIX.LOCK")), true},
        {p.at(QStringLiteral("txt/../vdwendrix.lock")), true},
        {p.in(QStringLiteral("alias/vdwendrix.lock")), true},
        {p.in(QStringLiteral("lock-link.txt")), true},
        {p.in(QStringLiteral("hard.lock")), true},
        {p.at(QStringLiteral("vdwendrix.lock-journal")), false},
        {p.at(QStringLiteral("txt/vdwendrix.lock")), false},
        {p.in(QStringLiteral("vdwendrix.lock")), false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.path.toStdString());
        QString why;
        const bool written = TextFile::Write(c.path, QStringLiteral("课表\r\n"), &why);
        EXPECT_EQ(written, !c.kept) << why.toStdString();
        EXPECT_EQ(why, c.kept ? ProtectedFiles::MarkerTarget.arg(QDir::toNativeSeparators(c.path), lock) : QString());
    }
    EXPECT_EQ(bytesOf(p.at(lock)), QByteArray("4242\nhost\n"));
    EXPECT_FALSE(QFileInfo::exists(p.at(QStringLiteral("VDWENDRIX.LOCK"))));

    QFile::remove(p.at(lock));
    const QStringList before = ProtectedFiles::Present();
    writeBytes(p.at(lock), "");
    EXPECT_EQ(ProtectedFiles::RemoveCreatedSince(before, p.in(QStringLiteral("课表.pdf"))), QString());
    EXPECT_TRUE(QFileInfo::exists(p.at(lock)));
}
