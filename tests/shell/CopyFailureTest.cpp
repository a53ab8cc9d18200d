/*
 * Makes the database copies of backup, restore and close fail, and checks that each keeps the old
 * file, leaves no temporary file and shows one message. Each test first runs its step cleanly in a
 * fresh fixture to count the syncs it makes. It then replays the step in new fixtures, once for
 * each entry of kFailures, with a FailingFileLayer armed inside a scope. Once the layer is gone,
 * the test checks the messages shown, the tag of each file and the list of leftover temporary
 * files.
 */
#include "tests/support/FailingFileLayer.h"
#include "tests/support/ShellFixtures.h"

#include "platform/core/DbErrorText.h"
#include "platform/core/Profile.h"
#include "platform/core/ProfileKeys.h"
#include "platform/core/Prompts.h"
#include "school/store/FileNames.h"
#include "shell/core/ShellTexts.h"
#include "shell/core/backup/BackupCommands.h"
#include "shell/core/backup/CloseSequence.h"

#include <gtest/gtest.h>

#include <csignal>

// The copies of the database that the backup, the restore and the close make, on a disk that
// fills up or a sync that fails: the old file stays, no temporary file is left, and the user
// is told.

using BackupCommands::RestoreOutcome;

namespace {

// Every file gets its own tag, so TagOf shows afterwards which copy ended up where. The database
// is A, the start snapshot B, the daily copy C, the restore source X, and the backup in the other
// folder is "old backup". The database is opened only after all files exist.
struct CopyFixture {
    QTemporaryDir dir;
    QTemporaryDir elsewhere; // a folder the user picks for a backup
    CDatabase db;
    FakeView view;
    MemoryProfile profile;
    ScriptedPrompts prompts;

    CopyFixture()
    {
        MakeTaggedDatabase(path(FileNames::Database), QStringLiteral("A"));
        FillTimetableRows(path(FileNames::Database));
        MakeTaggedDatabase(path(FileNames::StartSnapshot), QStringLiteral("B"));
        MakeTaggedDatabase(path(FileNames::DailyCopy), QStringLiteral("C"));
        MakeTaggedDatabase(path(QStringLiteral("x.mdb")), QStringLiteral("X"));
        MakeTaggedDatabase(backup(), QStringLiteral("old backup"));
        db.Open(path(FileNames::Database));
    }
    QString path(const QString& name) const { return dir.filePath(name); }
    QString backup() const { return elsewhere.filePath(QStringLiteral("Voveze20bak.mdb")); }
    // Sets the view's changed flag and queues the answer to the keep question, then runs the
    // close. The date is fixed, so anything that depends on today is repeatable.
    CloseSequence::Outcome close(bool changed, bool keep, bool autoBackup)
    {
        view.changed = changed;
        prompts.answers << keep;
        CloseSequence::Inputs in;
        in.folder = dir.path();
        in.autoBackup = autoBackup;
        in.today = QDate(2026, 3, 5);
        return CloseSequence::Run(db, view, {}, profile, prompts, in);
    }
    QStringList messages() const
    {
        // Only prompts of kind "message" are collected. The questions the close asks are left out.
        QStringList out;
        for (const auto& s : prompts.shown)
            if (s.kind == QStringLiteral("message"))
                out << s.text;
        return out;
    }
    // Both folders are searched, because a backup into another folder writes its temporary copy
    // there.
    QStringList temps() const { return TempFilesIn(dir.path()) + TempFilesIn(elsewhere.path()); }
};

// The ways a copy fails: the disk full at its third write (one byte of it still written), its
// first sync (SQLite's, in the copy) or its last sync (before the rename).
struct CopyFailure {
    const char* name;
    // Zero for the sync cases. ExpectFailureWithReason and the tests check for the disk-full text
    // only when this is above zero.
    int fullFromWrite;
    int failSync; // -1: the last sync of a clean run
};
const CopyFailure kFailures[] = {
    {"disk full", 3, 0},
    {"first sync", 0, 1},
    {"last sync", 0, -1},
};

// Arms a layer for one failure. lastBytes 1 lets the failing write still put one byte down. A
// negative failSync is replaced by the sync count of a clean run, so the last sync fails. For
// example, if a clean close made 4 syncs, "last sync" arms failSync = 4.
void arm(FailingFileLayer& layer, const CopyFailure& f, int syncsOfACleanRun)
{
    layer.fullFromWrite = f.fullFromWrite;
    layer.lastBytes = 1;
    layer.failSync = f.failSync < 0 ? syncsOfACleanRun : f.failSync;
}

// One message: text, and on a line after it what failed (the full disk named as such).
void ExpectFailureWithReason(const QStringList& messages, const QString& text, const CopyFailure& c)
{
    ASSERT_EQ(messages.size(), 1);
    // The reason is whatever follows the text and one separator character. The whole message is
    // then rebuilt through WithReason, so the exact layout is checked and not just the prefix.
    const QString reason = messages[0].mid(text.size() + 1);
    EXPECT_EQ(messages[0], ShellTexts::WithReason(text, reason));
    EXPECT_FALSE(reason.trimmed().isEmpty()) << messages[0].toStdString();
    if (c.fullFromWrite > 0) {
        EXPECT_TRUE(reason.contains(DbErrorText::DiskFull)) << messages[0].toStdString();
    }
}

// The syncs that step makes when nothing fails, in a fixture of its own.
int syncsOf(const std::function<void(CopyFixture&)>& step)
{
    // No failure is armed on this layer, so it only counts the syncs of the clean run. The run
    // must also leave no temporary file.
    CopyFixture f;
    FailingFileLayer count;
    step(f);
    EXPECT_TRUE(f.temps().isEmpty());
    return count.syncs;
}

} // namespace

TEST(CopyFailure, CloseWithYesKeepsTheSnapshotAndSaysSo)
{
    // The same step runs once through syncsOf, to learn the sync count, and then once for each
    // failure in a fixture of its own.
    const auto step = [](CopyFixture& f) { f.close(true, true, false); };
    const int syncs = syncsOf(step);
    for (const CopyFailure& c : kFailures) {
        SCOPED_TRACE(c.name);
        CopyFixture f;
        {
            FailingFileLayer layer;
            arm(layer, c, syncs);
            step(f);
        }
        // With "yes" the close refreshes the snapshot. When that copy fails, snapshot B and
        // database A stay, and the refresh failure is the only message.
        EXPECT_EQ(f.messages(), QStringList{ShellTexts::SnapshotRefreshFailed});
        EXPECT_EQ(TagOf(f.path(FileNames::StartSnapshot)), QStringLiteral("B"));
        EXPECT_EQ(TagOf(f.path(FileNames::Database)), QStringLiteral("A"));
        EXPECT_EQ(f.temps(), QStringList());
    }
}

TEST(CopyFailure, CloseWithNoKeepsTheRunsDataAndSaysWhy)
{
    const auto step = [](CopyFixture& f) { f.close(true, false, false); };
    const int syncs = syncsOf(step);
    for (const CopyFailure& c : kFailures) {
        SCOPED_TRACE(c.name);
        CopyFixture f;
        {
            FailingFileLayer layer;
            arm(layer, c, syncs);
            // With "no" the close goes back to the snapshot. The outcome is still RolledBack when
            // that copy fails, while the database keeps tag A and the message gives the reason.
            EXPECT_EQ(f.close(true, false, false), CloseSequence::Outcome::RolledBack);
        }
        ExpectFailureWithReason(f.messages(), ShellTexts::RollbackFailed, c);
        EXPECT_EQ(TagOf(f.path(FileNames::Database)), QStringLiteral("A"));
        EXPECT_EQ(f.temps(), QStringList());
    }
}

TEST(CopyFailure, DailyCopyKeepsTheOldCopyAndTriesAgainAtTheNextClose)
{
    const auto step = [](CopyFixture& f) { f.close(false, true, true); };
    const int syncs = syncsOf(step);
    for (const CopyFailure& c : kFailures) {
        SCOPED_TRACE(c.name);
        CopyFixture f;
        {
            FailingFileLayer layer;
            arm(layer, c, syncs);
            step(f);
        }
        ASSERT_EQ(f.messages().size(), 1);
        // DailyCopyFailed holds a %1 placeholder, so only the text before it is compared. The file
        // name is checked on its own.
        EXPECT_TRUE(f.messages()[0].startsWith(ShellTexts::DailyCopyFailed.section(QStringLiteral("%1"), 0, 0)));
        EXPECT_TRUE(f.messages()[0].contains(FileNames::DailyCopy));
        if (c.fullFromWrite > 0) {
            EXPECT_TRUE(f.messages()[0].contains(DbErrorText::DiskFull)) << f.messages()[0].toStdString();
        }
        EXPECT_EQ(TagOf(f.path(FileNames::DailyCopy)), QStringLiteral("C"));
        // AutoBackDate must stay unset (the -99 default comes back), so the next close does not
        // see today's daily copy as done.
        EXPECT_EQ(f.profile.GetInt(ProfileSection::vdset, ProfileKeys::AutoBackDate, -99), -99);
        EXPECT_EQ(f.temps(), QStringList());
    }
}

TEST(CopyFailure, RestoreThatCannotWriteKeepsTheDatabaseOpenAndSaysWhy)
{
    for (const CopyFailure& c : kFailures) {
        if (c.failSync < 0)
            continue; // the last sync of a restore belongs to the snapshot: the next test
        SCOPED_TRACE(c.name);
        CopyFixture f;
        {
            FailingFileLayer layer;
            // The sync count is 0 here because the last-sync case was skipped above.
            arm(layer, c, 0);
            EXPECT_EQ(BackupCommands::RestoreFrom(f.path(QStringLiteral("x.mdb")), f.db, &f.view, f.dir.path(), f.prompts),
                      RestoreOutcome::Failed);
        }
        ExpectFailureWithReason(f.messages(), ShellTexts::RestoreCommandFailed, c);
        // The failed restore leaves the connection open on database A and keeps the snapshot as it
        // was.
        EXPECT_TRUE(f.db.IsOpen());
        EXPECT_EQ(TagOf(f.path(FileNames::Database)), QStringLiteral("A"));
        EXPECT_EQ(TagOf(f.path(FileNames::StartSnapshot)), QStringLiteral("B"));
        EXPECT_EQ(f.temps(), QStringList());
    }
}

TEST(CopyFailure, RestoreWhoseSnapshotCannotBeWrittenSaysSo)
{
    const auto step = [](CopyFixture& f) {
        BackupCommands::RestoreFrom(f.path(QStringLiteral("x.mdb")), f.db, &f.view, f.dir.path(), f.prompts);
    };
    const int syncs = syncsOf(step);
    CopyFixture f;
    {
        FailingFileLayer layer;
        // Only the last sync of a clean restore fails. The restore itself is Done and the database
        // becomes X, but the snapshot keeps B. The refresh failure is shown before the done
        // message.
        layer.failSync = syncs;
        EXPECT_EQ(BackupCommands::RestoreFrom(f.path(QStringLiteral("x.mdb")), f.db, &f.view, f.dir.path(), f.prompts),
                  RestoreOutcome::Done);
    }
    EXPECT_EQ(f.messages(), (QStringList{ShellTexts::SnapshotRefreshFailed, ShellTexts::RestoreDone}));
    EXPECT_EQ(TagOf(f.path(FileNames::Database)), QStringLiteral("X"));
    EXPECT_EQ(TagOf(f.path(FileNames::StartSnapshot)), QStringLiteral("B"));
    EXPECT_EQ(f.temps(), QStringList());
}

TEST(CopyFailure, BackupIntoAnotherFolderKeepsTheOldBackup)
{
    const auto step = [](CopyFixture& f) {
        f.prompts.files << f.backup();
        BackupCommands::Backup(f.db, f.prompts);
    };
    const int syncs = syncsOf(step);
    for (const CopyFailure& c : kFailures) {
        SCOPED_TRACE(c.name);
        CopyFixture f;
        {
            FailingFileLayer layer;
            arm(layer, c, syncs);
            step(f);
        }
        ASSERT_EQ(f.messages().size(), 1);
        // The message is BackupFailed, a newline, then the reason.
        EXPECT_TRUE(f.messages()[0].startsWith(ShellTexts::BackupFailed + QLatin1Char('\n'))) << f.messages()[0].toStdString();
        if (c.fullFromWrite > 0) {
            EXPECT_TRUE(f.messages()[0].contains(DbErrorText::DiskFull)) << f.messages()[0].toStdString();
        }
        EXPECT_EQ(TagOf(f.backup()), QStringLiteral("old backup"));
        EXPECT_EQ(f.temps(), QStringList());
    }
}

// A kill in the middle of a backup into a folder the user chose leaves the temporary copy there;
// the next backup into that folder removes it.
TEST(CopyFailure, BackupKilledHalfwayLeavesALeftoverThatTheNextBackupRemoves)
{
    CopyFixture f;
    // This file's name starts like the temporary copies. It belongs to the user and must survive
    // the cleanup of the next backup.
    WriteFileBytes(f.elsewhere.filePath(QStringLiteral("kbcopy.txt")), "the user's own file");
    // Kills the process at its fifth write, in the middle of the copy, so nothing gets to clean
    // up.
    struct KillAtWrite : FailingFileLayer {
        qint64 Write(const WriteCall& write, const char* data, qint64 size) override
        {
            if (++writes == 5)
                std::raise(SIGKILL);
            return write(data, size);
        }
    };
    // The backup runs in the child process that EXPECT_EXIT starts. _Exit(0) is reached only if no
    // fifth write happens, and that case fails because a SIGKILL is required.
    EXPECT_EXIT(
        {
            KillAtWrite layer;
            f.prompts.files << f.backup();
            BackupCommands::Backup(f.db, f.prompts);
            std::_Exit(0);
        },
        testing::KilledBySignal(SIGKILL), "");
    // The kill leaves exactly one temporary file in the chosen folder, and the old backup is
    // untouched.
    ASSERT_EQ(TempFilesIn(f.elsewhere.path()).size(), 1);
    EXPECT_EQ(TagOf(f.backup()), QStringLiteral("old backup"));

    f.prompts.files << f.backup();
    // The second backup runs in this process. It must succeed, write tag A, remove the leftover
    // and keep the user's file.
    BackupCommands::Backup(f.db, f.prompts);
    EXPECT_EQ(f.messages(), QStringList{ShellTexts::BackupDone});
    EXPECT_EQ(TagOf(f.backup()), QStringLiteral("A"));
    EXPECT_EQ(f.temps(), QStringList());
    EXPECT_TRUE(QFile::exists(f.elsewhere.filePath(QStringLiteral("kbcopy.txt"))));
}
