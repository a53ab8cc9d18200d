/*
 * Checks the backup and restore commands on a temporary program folder that holds a database
 * tagged A and a start snapshot tagged B, with the database open. Backup copies the open database
 * to a picked file and refuses the live database and the program's own files. Restore closes the
 * connection and the view's sources and then replaces the database and the snapshot, or leaves
 * everything in place when the source is no valid database. TagOf reads back which tagged copy a
 * file holds, and ScriptedPrompts supplies picked paths and answers and records every message.
 */
#include "tests/support/ShellFixtures.h"

#include "platform/core/Profile.h"
#include "platform/core/ProtectedFiles.h"
#include "platform/core/Prompts.h"
#include "school/store/FileNames.h"
#include "shell/core/ShellTexts.h"
#include "shell/core/backup/BackupCommands.h"
#include "shell/core/backup/CloseSequence.h"
#include "shell/core/startup/InstanceLock.h"

#include <QDir>
#include <QFileInfo>

#include <gtest/gtest.h>

using BackupCommands::RestoreOutcome;

namespace {
// Each test gets a fresh folder; the snapshot's tag differs from the database's, so a test can
// tell which of the two a file came from.
struct BackupFixture {
    QTemporaryDir dir;
    CDatabase db;
    FakeView view;
    ScriptedPrompts prompts;
    BackupFixture()
    {
        MakeTaggedDatabase(path(FileNames::Database), QStringLiteral("A"));
        MakeTaggedDatabase(path(FileNames::StartSnapshot), QStringLiteral("B"));
        db.Open(path(FileNames::Database));
    }
    QString path(const QString& name) const { return dir.filePath(name); }
};
} // namespace

TEST(BackupCommands, BackupWritesACopyOverAnExistingFile)
{
    BackupFixture f;
    // Row 9 holds the tag, so writing A2 before the backup shows that the copy takes the open
    // database's current content and replaces the older X file.
    SettingsStore::WriteText(f.db, 9, QStringLiteral("A2"));
    MakeTaggedDatabase(f.path(QStringLiteral("old.mdb")), QStringLiteral("X"));
    f.prompts.files << f.path(QStringLiteral("old.mdb"));
    BackupCommands::Backup(f.db, f.prompts);
    EXPECT_EQ(f.prompts.shown.last().text, ShellTexts::BackupDone);
    EXPECT_EQ(TagOf(f.path(QStringLiteral("old.mdb"))), QStringLiteral("A2"));
    EXPECT_TRUE(f.db.IsOpen());
}

TEST(BackupCommands, BackupOntoTheLiveDatabaseIsRefused)
{
    BackupFixture f;
    f.prompts.files << f.path(FileNames::Database);
    BackupCommands::Backup(f.db, f.prompts);
    // The refusal is the failure caption, a line break and a detail, and the database keeps its
    // tag.
    EXPECT_TRUE(f.prompts.shown.last().text.startsWith(ShellTexts::BackupFailed + QLatin1Char('\n')));
    EXPECT_EQ(TagOf(f.path(FileNames::Database)), QStringLiteral("A"));
}

// A backup that cannot be written says what failed, not only that it did.
TEST(BackupCommands, AFailedBackupSaysWhatFailed)
{
    BackupFixture f;
    f.prompts.files << f.path(QStringLiteral("missing/backup.mdb"));
    BackupCommands::Backup(f.db, f.prompts);
    const QString text = f.prompts.shown.last().text;
    EXPECT_TRUE(text.startsWith(ShellTexts::BackupFailed + QLatin1Char('\n'))) << text.toStdString();
    // The detail names the missing folder from the picked path.
    EXPECT_TRUE(text.contains(QStringLiteral("missing"))) << text.toStdString();
}

// In the program folder the backup is refused over the database and over both its copies, over
// the journals SQLite keeps beside them (which the next start would delete), and over the running
// program's instance lock, however the path is spelled, with the reason; nothing is written.
TEST(BackupCommands, BackupOntoTheProgramsOwnFilesIsRefusedWithTheReason)
{
    BackupFixture f;
    // Protect is a static call, so the protection it sets lasts beyond this fixture until it is
    // reset after the loop.
    ProtectedFiles::Protect(f.dir.path(), FileNames::Protected, FileNames::ProtectedMarkers);
    InstanceLock running(f.dir.path());
    ASSERT_EQ(running.Acquire(), InstanceLock::Outcome::Acquired);
    const QByteArray lock = bytesOf(running.path());
    // The txt folder exists so that paths through txt/.. resolve on disk to files in the program
    // folder.
    QDir(f.dir.path()).mkdir(QStringLiteral("txt"));
    const QStringList journals = {QStringLiteral("Voveze20.mdb-journal"), QStringLiteral("txt/../BGBAK-wal"),
                                  QStringLiteral("AutoBak-shm")};
    for (const QString& name : QStringList{QStringLiteral("txt/../Voveze20.mdb"), QStringLiteral("bgbak"), QStringLiteral("AutoBak"),
                                           QStringLiteral("txt/../vdwendrix.lock")} + journals) {
        SCOPED_TRACE(name.toStdString());
        f.prompts.files << f.path(name);
        BackupCommands::Backup(f.db, f.prompts);
        // Each refusal must be the exact text that ProtectedFiles gives for that path.
        EXPECT_EQ(f.prompts.shown.last().text, ProtectedFiles::RefusalFor(f.path(name)));
        EXPECT_TRUE(f.prompts.shown.last().text.startsWith(QStringLiteral("不能写入")));
    }
    ProtectedFiles::Protect(QString(), {});
    EXPECT_EQ(TagOf(f.path(FileNames::Database)), QStringLiteral("A"));
    EXPECT_EQ(TagOf(f.path(FileNames::StartSnapshot)), QStringLiteral("B"));
    EXPECT_FALSE(QFileInfo::exists(f.path(FileNames::DailyCopy)));
    for (const QString& name : journals)
        EXPECT_FALSE(QFileInfo::exists(f.path(name))) << name.toStdString();
    // The lock's bytes are unchanged and a new lock still finds it held, so the backup left the
    // running instance's lock alone.
    EXPECT_EQ(bytesOf(running.path()), lock);
    EXPECT_EQ(InstanceLock(f.dir.path()).Acquire(), InstanceLock::Outcome::HeldElsewhere);
}

TEST(BackupCommands, RestoreReplacesDatabaseAndSnapshotAfterClosingTheConnection)
{
    BackupFixture f;
    MakeTaggedDatabase(f.path(QStringLiteral("x.mdb")), QStringLiteral("X"));
    f.prompts.files << f.path(QStringLiteral("x.mdb"));
    // After a restore from the picked file, the connection is closed, the view closed its sources
    // once, and both the database and the snapshot hold X.
    EXPECT_EQ(BackupCommands::RestoreFromPick(f.db, &f.view, f.dir.path(), f.prompts), RestoreOutcome::Done);
    EXPECT_FALSE(f.db.IsOpen());
    EXPECT_EQ(f.view.calls, QStringList{QStringLiteral("close sources")});
    EXPECT_EQ(TagOf(f.path(FileNames::Database)), QStringLiteral("X"));
    EXPECT_EQ(TagOf(f.path(FileNames::StartSnapshot)), QStringLiteral("X"));
    EXPECT_EQ(f.prompts.shown.last().text, ShellTexts::RestoreDone);
}

TEST(BackupCommands, InvalidOrMissingSourceLeavesEverythingInPlace)
{
    // Three bad sources: a garbage file, the daily copy that this fixture never creates, and the
    // live database itself; each must fail with the connection still open and A unchanged.
    for (const QString& name : {QStringLiteral("garbage.mdb"), QString(FileNames::DailyCopy), QString(FileNames::Database)}) {
        BackupFixture f;
        QFile bad(f.path(QStringLiteral("garbage.mdb")));
        ASSERT_TRUE(bad.open(QIODevice::WriteOnly));
        bad.write("garbage");
        bad.close();
        EXPECT_EQ(BackupCommands::RestoreFrom(f.path(name), f.db, &f.view, f.dir.path(), f.prompts),
                  RestoreOutcome::Failed) << name.toStdString();
        EXPECT_TRUE(f.db.IsOpen());
        EXPECT_EQ(TagOf(f.path(FileNames::Database)), QStringLiteral("A"));
        EXPECT_EQ(f.prompts.shown.last().text, ShellTexts::RestoreSourceInvalid);
    }
}

TEST(BackupCommands, CancelledPickDoesNothing)
{
    BackupFixture f;
    // With no file scripted the pick counts as cancelled, and nothing is closed.
    EXPECT_EQ(BackupCommands::RestoreFromPick(f.db, &f.view, f.dir.path(), f.prompts), RestoreOutcome::NotChosen);
    EXPECT_TRUE(f.db.IsOpen());
    EXPECT_TRUE(f.view.calls.isEmpty());
}

// Run 1 restores file X; run 2 changes data and answers "No": the data are X again,
// not those from before the restore.
TEST(BackupCommands, NoAfterARestoreReturnsToTheRestoredData)
{
    BackupFixture f;
    MakeTaggedDatabase(f.path(QStringLiteral("x.mdb")), QStringLiteral("X"));
    ASSERT_EQ(BackupCommands::RestoreFrom(f.path(QStringLiteral("x.mdb")), f.db, &f.view, f.dir.path(), f.prompts),
              RestoreOutcome::Done);

    // The restore left the connection closed, so the second run opens it again before changing row
    // 9.
    f.db.Open(f.path(FileNames::Database));
    SettingsStore::WriteText(f.db, 9, QStringLiteral("changed in run 2"));
    f.view.changed = true;
    f.prompts.answers << false;
    MemoryProfile profile;
    CloseSequence::Inputs in;
    in.folder = f.dir.path();
    // The close with No rolls the database back to the snapshot, which the restore had set to X.
    CloseSequence::Run(f.db, f.view, {}, profile, f.prompts, in);
    EXPECT_EQ(TagOf(f.path(FileNames::Database)), QStringLiteral("X"));
}

TEST(BackupCommands, RefreshStartSnapshotTakesTheOpenDatabase)
{
    BackupFixture f;
    SettingsStore::WriteText(f.db, 9, QStringLiteral("cleared"));
    // The snapshot takes the open database's content, including the row 9 write just made.
    EXPECT_TRUE(BackupCommands::RefreshStartSnapshot(f.db, f.dir.path()));
    EXPECT_EQ(TagOf(f.path(FileNames::StartSnapshot)), QStringLiteral("cleared"));
}
