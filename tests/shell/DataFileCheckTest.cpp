/*
 * Covers the startup steps that decide what to do with the data folder's database file.
 * DataFileCheck::Run and OpenDatabase either use the file, or keep a damaged one aside and restore
 * from the start snapshot, then the daily copy, then a file the user picks. Each file carries a
 * tag, so TagOf shows which copy became the database, and the scripted prompts record every
 * message and dialog in order. The other tests cover InstanceLock, which refuses a second holder
 * and takes over leftover lock files, and DataFolder's removal of broken copies.
 */
#include "tests/support/ShellFixtures.h"

#include "platform/core/Prompts.h"
#include "school/store/FileNames.h"
#include "shell/core/ShellTexts.h"
#include "shell/core/startup/DataFileCheck.h"
#include "shell/core/startup/DataFolder.h"
#include "shell/core/startup/InstanceLock.h"
#include "shell/core/backup/DatabaseFiles.h"

#include <QCoreApplication>
#include <QSysInfo>

#include <functional>
#include <vector>

#include <gtest/gtest.h>

using DataFileCheck::Result;

namespace {

using Folder = DataFolderFixture;

// Joins each prompt as kind:text, so a whole sequence of kinds and texts compares in one
// assertion.
QStringList texts(const ScriptedPrompts& p)
{
    QStringList out;
    for (const auto& s : p.shown)
        out << s.kind + QLatin1Char(':') + s.text;
    return out;
}


TEST(DataFileCheck, PresentDatabaseGetsSnapshotOnlyWhenMissing)
{
    Folder f;
    MakeTaggedDatabase(f.db(), QStringLiteral("A"));
    ScriptedPrompts prompts;
    // A present database with no snapshot gets one copied from it, and nothing is shown.
    EXPECT_EQ(DataFileCheck::Run(f.dir.path(), prompts), Result::Present);
    EXPECT_EQ(TagOf(f.snapshot()), QStringLiteral("A"));
    EXPECT_TRUE(prompts.shown.isEmpty());

    // On the second run the existing snapshot B is not overwritten by the database.
    MakeTaggedDatabase(f.snapshot(), QStringLiteral("B"));
    EXPECT_EQ(DataFileCheck::Run(f.dir.path(), prompts), Result::Present);
    EXPECT_EQ(TagOf(f.snapshot()), QStringLiteral("B"));
}

// The fixture lists the files kept aside under the given tag, here the damaged ones.
QStringList keptAside(const Folder& f)
{
    return f.kept(QStringLiteral("damaged"));
}

} // namespace

TEST(DataFileCheck, UnusableDatabaseIsKeptAsideAndRestoredFromTheSnapshot)
{
    // Damages that the start mends by itself are skipped. Each remaining damage must make the file
    // fail IsValidDatabaseFile.
    for (const DatabaseDamage& d : DatabaseDamages()) {
        if (d.mendedAtStart)
            continue;
        SCOPED_TRACE(d.name);
        Folder f;
        MakeTaggedDatabase(f.db(), QStringLiteral("A"));
        d.apply(f.db());
        // The bytes are saved before the check, so the copy kept aside can be compared byte for
        // byte.
        const QByteArray damagedBytes = bytesOf(f.db());
        MakeTaggedDatabase(f.snapshot(), QStringLiteral("B"));
        MakeTaggedDatabase(f.daily(), QStringLiteral("C"));
        EXPECT_FALSE(DatabaseFiles::IsValidDatabaseFile(f.db()));

        ScriptedPrompts prompts;
        CDatabase db;
        EXPECT_TRUE(DataFileCheck::OpenDatabase(db, f.dir.path(), prompts));
        db.Close();
        // Both copies exist, and the snapshot B is the one restored, not the daily copy C.
        EXPECT_EQ(TagOf(f.db()), QStringLiteral("B"));
        const QStringList aside = keptAside(f);
        ASSERT_EQ(aside.size(), 1);
        EXPECT_EQ(bytesOf(f.file(aside.first())), damagedBytes);
        ASSERT_EQ(prompts.shown.size(), 1);
        // The single message names the file kept aside.
        EXPECT_TRUE(prompts.shown.first().text.contains(aside.first()));
        EXPECT_TRUE(prompts.shown.first().text.contains(QStringLiteral("已损坏")));
    }
}

TEST(DataFileCheck, UnusableDatabaseWithoutCopiesIsKeptAndNeverBecomesTheSnapshot)
{
    Folder f;
    WriteFileBytes(f.db(), "not a database");
    ScriptedPrompts prompts;
    // With no snapshot, no daily copy and no file queued for the pick, the run ends Cancelled. The
    // bad bytes are still kept aside, and no snapshot is made from them.
    EXPECT_EQ(DataFileCheck::Run(f.dir.path(), prompts), Result::Cancelled);
    EXPECT_FALSE(QFile::exists(f.snapshot()));
    ASSERT_EQ(keptAside(f).size(), 1);
    EXPECT_EQ(bytesOf(f.file(keptAside(f).first())), QByteArray("not a database"));
}

TEST(DataFileCheck, DanglingLinkIsReportedWithItsTargetAndLeftAlone)
{
    // The school's file on a share that is not mounted: a local copy must not take its place.
    Folder f;
    // The link target is never created, as a share that is not mounted would behave.
    const QString target = f.file(QStringLiteral("share/gone.mdb"));
    ASSERT_TRUE(QFile::link(target, f.db()));
    MakeTaggedDatabase(f.snapshot(), QStringLiteral("B"));
    MakeTaggedDatabase(f.daily(), QStringLiteral("C"));
    ScriptedPrompts prompts;
    CDatabase db;
    // OpenDatabase refuses the link, then Run is called on its own with the same prompts, which
    // gives two prompts in total.
    EXPECT_FALSE(DataFileCheck::OpenDatabase(db, f.dir.path(), prompts));
    EXPECT_FALSE(db.IsOpen());
    EXPECT_EQ(DataFileCheck::Run(f.dir.path(), prompts), Result::LinkTargetMissing);
    const QFileInfo link(f.db());
    EXPECT_TRUE(link.isSymLink());
    EXPECT_EQ(link.symLinkTarget(), target);
    EXPECT_FALSE(QFileInfo::exists(target));
    EXPECT_EQ(TagOf(f.snapshot()), QStringLiteral("B"));
    ASSERT_EQ(prompts.shown.size(), 2);
    EXPECT_EQ(prompts.shown[0].text,
              ShellTexts::DataFileLinkBroken.arg(QDir::toNativeSeparators(f.db()), QDir::toNativeSeparators(target)));
}

TEST(DataFileCheck, DatabaseLockedByAnotherProgramIsLeftAlone)
{
    Folder f;
    MakeTaggedDatabase(f.db(), QStringLiteral("A"));
    MakeTaggedDatabase(f.snapshot(), QStringLiteral("B"));
    CDatabase other;
    other.Open(f.db());
    // The other connection holds an exclusive transaction, so the check cannot read the file. The
    // file must not be treated as damaged: it keeps tag A and nothing is kept aside.
    other.Execute(QStringLiteral("BEGIN EXCLUSIVE"));
    ScriptedPrompts prompts;
    CDatabase db;
    EXPECT_FALSE(DataFileCheck::OpenDatabase(db, f.dir.path(), prompts));
    EXPECT_FALSE(db.IsOpen());
    other.Execute(QStringLiteral("ROLLBACK"));
    other.Close();
    EXPECT_EQ(TagOf(f.db()), QStringLiteral("A"));
    EXPECT_TRUE(keptAside(f).isEmpty());
    ASSERT_EQ(prompts.shown.size(), 1);
    EXPECT_TRUE(prompts.shown.first().text.startsWith(ShellTexts::DataFileUnreadable.left(10)));
}

TEST(DataFileCheck, NumbersThatDoNotFitAreReportedAtOpen)
{
    Folder f;
    MakeTaggedDatabase(f.db(), QStringLiteral("A"));
    // Each inserted value does not fit its column. The open still succeeds, and the single message
    // names each bad value by table.column and row, without mentioning GridState.
    ExecOnFile(f.db(), QStringLiteral("INSERT INTO GradeSet (GradeName, ClassNum) VALUES ('一', 'abc');"
                                  "INSERT INTO CourseSet (CourseName, ObjectHeight) VALUES ('语文', 65537);"));
    ScriptedPrompts prompts;
    CDatabase db;
    EXPECT_TRUE(DataFileCheck::OpenDatabase(db, f.dir.path(), prompts));
    ASSERT_EQ(prompts.shown.size(), 1);
    const QString text = prompts.shown.first().text;
    EXPECT_TRUE(text.contains(QStringLiteral("GradeSet.ClassNum 第 1 行"))) << text.toStdString();
    EXPECT_TRUE(text.contains(QStringLiteral("CourseSet.ObjectHeight 第 1 行"))) << text.toStdString();
    EXPECT_FALSE(text.contains(QStringLiteral("GridState")));
}

TEST(DataFileCheck, RestoresFromSnapshotFirstEvenWhenDailyCopyIsNewer)
{
    Folder f;
    MakeTaggedDatabase(f.snapshot(), QStringLiteral("B"));
    MakeTaggedDatabase(f.daily(), QStringLiteral("C"));
    ScriptedPrompts prompts;
    // With no database, the snapshot is used even when a daily copy is also present, and only
    // DataFileLost is shown.
    EXPECT_EQ(DataFileCheck::Run(f.dir.path(), prompts), Result::RestoredFromSnapshot);
    EXPECT_EQ(TagOf(f.db()), QStringLiteral("B"));
    EXPECT_EQ(texts(prompts), QStringList{QStringLiteral("message:") + ShellTexts::DataFileLost});
}

TEST(DataFileCheck, RestoresFromDailyCopyFoundWithoutRegardToCaseAndRenewsSnapshot)
{
    Folder f;
    // The daily copy is stored under a lowercase name. It is still found, and it also becomes the
    // new snapshot.
    MakeTaggedDatabase(f.file(QStringLiteral("autobak")), QStringLiteral("C"));
    ScriptedPrompts prompts;
    EXPECT_EQ(DataFileCheck::Run(f.dir.path(), prompts), Result::RestoredFromDailyCopy);
    EXPECT_EQ(TagOf(f.db()), QStringLiteral("C"));
    EXPECT_EQ(TagOf(f.snapshot()), QStringLiteral("C"));
}

TEST(DataFileCheck, RestoresFromPickedFile)
{
    Folder f;
    MakeTaggedDatabase(f.file(QStringLiteral("mine.mdb")), QStringLiteral("P"));
    ScriptedPrompts prompts;
    // The queued path is what the open dialog returns.
    prompts.files << f.file(QStringLiteral("mine.mdb"));
    EXPECT_EQ(DataFileCheck::Run(f.dir.path(), prompts), Result::RestoredFromPick);
    EXPECT_EQ(TagOf(f.db()), QStringLiteral("P"));
    EXPECT_EQ(TagOf(f.snapshot()), QStringLiteral("P"));
}

TEST(DataFileCheck, UnusablePickFailsWithBothMessagesAndNoConnection)
{
    Folder f;
    QFile bad(f.file(QStringLiteral("broken.mdb")));
    ASSERT_TRUE(bad.open(QIODevice::WriteOnly));
    bad.write("garbage");
    bad.close();
    ScriptedPrompts prompts;
    prompts.files << bad.fileName();
    CDatabase db;
    EXPECT_FALSE(DataFileCheck::OpenDatabase(db, f.dir.path(), prompts));
    EXPECT_FALSE(db.IsOpen());
    // The expected order is the lost message, the open dialog with the backup filter, the restore
    // failure, and the unrecoverable message.
    EXPECT_EQ(texts(prompts), (QStringList{QStringLiteral("message:") + ShellTexts::DataFileLost,
                                           QStringLiteral("open:") + FileNames::BackupFilter,
                                           QStringLiteral("message:") + ShellTexts::RestoreFailed,
                                           QStringLiteral("message:") + ShellTexts::DataFileUnrecoverable}));
    // A failed pick must not leave an empty database behind.
    EXPECT_FALSE(QFile::exists(f.db()));
}

TEST(DataFileCheck, CancelledPickEndsWithoutCreatingAnEmptyDatabase)
{
    Folder f;
    ScriptedPrompts prompts;
    CDatabase db;
    // No file is queued, so the pick is cancelled and the last message is DataFileUnrecoverable.
    EXPECT_FALSE(DataFileCheck::OpenDatabase(db, f.dir.path(), prompts));
    EXPECT_FALSE(db.IsOpen());
    EXPECT_FALSE(QFile::exists(f.db()));
    EXPECT_EQ(prompts.shown.last().text, ShellTexts::DataFileUnrecoverable);
}

TEST(DataFileCheck, OpenDatabaseOpensAPresentFile)
{
    Folder f;
    MakeTaggedDatabase(f.db(), QStringLiteral("A"));
    ScriptedPrompts prompts;
    CDatabase db;
    EXPECT_TRUE(DataFileCheck::OpenDatabase(db, f.dir.path(), prompts));
    EXPECT_TRUE(db.IsOpen());
    EXPECT_TRUE(prompts.shown.isEmpty());
}

TEST(InstanceLock, SecondHolderIsRefusedUntilTheFirstEnds)
{
    QTemporaryDir dir;
    // Held through unique_ptr so the first lock can be released mid-test with reset().
    auto first = std::make_unique<InstanceLock>(dir.path());
    ASSERT_TRUE(first->TryAcquire());
    InstanceLock second(dir.path());
    // Acquire reports an Outcome, while TryAcquire returns a bool.
    EXPECT_EQ(second.Acquire(), InstanceLock::Outcome::HeldElsewhere);
    first.reset();
    EXPECT_TRUE(second.TryAcquire());
}

TEST(InstanceLock, LeftOverLockFilesAreTakenOver)
{
    // Four leftover lock files. The last one names this very process and host, yet holds no lock,
    // so its content alone must not block the lock.
    const QByteArray contents[] = {
        QByteArray(),                                      // empty
        QByteArray("\x01\x02garbage\xff"),                  // garbage
        QByteArray("12345\nsome-other-host\nkebiao\n"),     // from another host
        QByteArray::number(QCoreApplication::applicationPid()) + "\n" + QSysInfo::machineHostName().toUtf8()
            + "\nkebiao\n",                                 // a live process that holds no lock
    };
    for (const QByteArray& content : contents) {
        QTemporaryDir dir;
        InstanceLock lock(dir.path());
        QFile file(lock.path());
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(content);
        file.close();
        EXPECT_EQ(lock.Acquire(), InstanceLock::Outcome::Acquired) << content.toStdString();
        // After the takeover, a new lock object on the same folder is refused.
        EXPECT_EQ(InstanceLock(dir.path()).Acquire(), InstanceLock::Outcome::HeldElsewhere);
    }
}

TEST(InstanceLock, LockThatCannotBeMadeSaysWhy)
{
    QTemporaryDir dir;
    InstanceLock lock(dir.path());
    // A directory at the lock path makes creating the lock file fail. An error text must be set,
    // and nothing may be held.
    ASSERT_TRUE(QDir().mkdir(lock.path()));
    EXPECT_EQ(lock.Acquire(), InstanceLock::Outcome::Failed);
    EXPECT_FALSE(lock.error().isEmpty());
    EXPECT_FALSE(lock.IsHeld());
}

TEST(DataFolder, CopiesBrokenOffAreRemovedAtTheNextStart)
{
    Folder f;
    MakeTaggedDatabase(f.db(), QStringLiteral("A"));
    // The two kbcopy- files count as broken copies and are removed, so the count is 2. kbcopy.txt
    // stays, and so does the database.
    for (const char* name : {"kbcopy-Ab12Cd", "kbcopy-Zz99Yy-journal"})
        WriteFileBytes(f.file(QString::fromLatin1(name)), QByteArray(1000, 'x'));
    WriteFileBytes(f.file(QStringLiteral("kbcopy.txt")), "the user's own file");
    EXPECT_EQ(DataFolder::RemoveBrokenCopies(f.dir.path()), 2);
    EXPECT_EQ(QDir(f.dir.path()).entryList({QStringLiteral("kbcopy*")}, QDir::Files),
              QStringList{QStringLiteral("kbcopy.txt")});
    EXPECT_EQ(TagOf(f.db()), QStringLiteral("A"));
}
