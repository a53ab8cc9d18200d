// Offscreen, on the demonstration school: 恢复课表 and 从自动备份中恢复 while another program holds
// the school's file with a read or a write under way.
#include "platform/core/Database.h"
#include "platform/core/DbErrorText.h"
#include "platform/core/FileTexts.h"
#include "school/store/SettingsRows.h"
#include "shell/core/ShellTexts.h"
#include "shell/core/backup/DatabaseFiles.h"
#include "shell/core/frame/CommandIds.h"

#include "tests/support/DemoFrame.h"
#include "tests/support/ShellFixtures.h"

#include <QFile>

#include <sqlite3.h>
#include <sys/stat.h>

#include <gtest/gtest.h>

namespace {

QStringList MessagesOf(const ScriptedPrompts& prompts)
{
    QStringList out;
    for (const auto& s : prompts.shown)
        if (s.kind == QStringLiteral("message"))
            out << s.text;
    return out;
}

ino_t InodeOf(const QString& path)
{
    struct stat st {};
    return ::stat(QFile::encodeName(path).constData(), &st) == 0 ? st.st_ino : ino_t(0);
}

} // namespace

// The restore waits for the other program and, while it still reads or writes, replaces nothing
// and says so: the other program's write lands in the school's file, and the window goes on with
// it. Once the file is free the same command puts the copy in place and only then says success.
TEST(RestoreInUse, TheFileIsNeverReplacedUnderAnotherProgram)
{
    const struct {
        int command;
        bool writing;
    } cases[] = {{CommandId::Restore, true}, {CommandId::RestoreAuto, false}};
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << c.command << (c.writing ? " writing" : " reading"));
        DemoFrame f;
        f.frame->m_askPassword = [] { return true; };
        const QString school = f.dir.filePath(FileNames::Database);
        const QString copy = f.dir.filePath(c.command == CommandId::Restore ? QStringLiteral("copy.mdb") : FileNames::DailyCopy);
        ASSERT_TRUE(DatabaseFiles::CopyOpenDatabase(f.app.Database(), copy, nullptr, AtomicFile::Reach::ProgramFiles));
        ExecOnFile(copy, QStringLiteral("UPDATE GridState SET Col2 = 'the copy' WHERE id = 9"));
        const QString before = TagOf(school);
        const ino_t file = InodeOf(school);

        CDatabase other;
        other.Open(school);
        other.Begin();
        if (c.writing)
            SettingsStore::WriteText(other, 9, QStringLiteral("the other program"));
        else
            other.Query(QStringLiteral("SELECT count(*) FROM Wendrix"));
        f.prompts.files = {copy};
        f.command(c.command);
        EXPECT_EQ(MessagesOf(f.prompts), QStringList{ShellTexts::RestoreBusy});
        EXPECT_TRUE(f.frame->isVisible());
        EXPECT_EQ(InodeOf(school), file);
        EXPECT_NO_THROW(other.Commit());
        other.Close();
        EXPECT_EQ(TagOf(school), c.writing ? QStringLiteral("the other program") : before);
        // The window reads and writes its file again.
        ASSERT_TRUE(f.app.Database().IsOpen());
        EXPECT_NO_THROW(f.app.Database().Execute(QStringLiteral("UPDATE GridState SET Col2 = Col2 WHERE id = 1")));
        const auto [lessons, notShown] = f.lessonCounts();
        EXPECT_GT(lessons, 0);
        EXPECT_EQ(notShown, 0);

        f.prompts.shown.clear();
        f.prompts.files = {copy};
        f.command(c.command);
        EXPECT_EQ(MessagesOf(f.prompts), QStringList{ShellTexts::RestoreDone});
        EXPECT_FALSE(f.frame->isVisible());
        EXPECT_EQ(TagOf(school), QStringLiteral("the copy"));
    }
}

// Another program holding the file's exclusive lock past every wait: the restore replaces nothing
// and cannot open the file again either. The window says so, that the program must be run again
// and what the file keeps, and closes at once: no later command runs on a closed database, and no
// close sequence (a "否" without the run's password) follows.
TEST(RestoreInUse, AFileLockedThroughTheReopenClosesTheWindowWithTheFileKept)
{
    DemoFrame f;
    f.frame->m_askPassword = [] { return true; };
    const QString school = f.dir.filePath(FileNames::Database);
    const QString copy = f.dir.filePath(QStringLiteral("copy.mdb"));
    ASSERT_TRUE(DatabaseFiles::CopyOpenDatabase(f.app.Database(), copy, nullptr, AtomicFile::Reach::ProgramFiles));
    ExecOnFile(copy, QStringLiteral("UPDATE GridState SET Col2 = 'the copy' WHERE id = 9"));
    const QString before = TagOf(school);
    const ino_t file = InodeOf(school);

    CDatabase other;
    other.Open(school);
    other.Execute(QStringLiteral("BEGIN EXCLUSIVE"));
    f.prompts.files = {copy};
    f.command(CommandId::Restore);
    // The pick and the message: no question of a close sequence.
    EXPECT_EQ(f.prompts.shown.size(), 2);
    EXPECT_EQ(MessagesOf(f.prompts),
              QStringList{ShellTexts::RestoreNotReopened.arg(ShellTexts::RestoreBusy,
                                                             DbErrorText::OpenFailed.arg(school, DbErrorText::FileBusy))});
    EXPECT_FALSE(f.frame->isVisible());
    EXPECT_FALSE(f.app.Database().IsOpen());
    other.Execute(QStringLiteral("ROLLBACK"));
    other.Close();
    EXPECT_EQ(InodeOf(school), file);
    EXPECT_EQ(TagOf(school), before);
}

// A school's file whose lock SQLite cannot take for another reason than a reader (here one it
// opens only for reading, as a read-only file is for every user but root): the restore replaces
// nothing, says why, and the window goes on with the file.
TEST(RestoreInUse, AFileThatCannotBeLockedIsNotReplaced)
{
    DemoFrame f;
    f.frame->m_askPassword = [] { return true; };
    const QString school = f.dir.filePath(FileNames::Database);
    const QString copy = f.dir.filePath(QStringLiteral("copy.mdb"));
    ASSERT_TRUE(DatabaseFiles::CopyOpenDatabase(f.app.Database(), copy, nullptr, AtomicFile::Reach::ProgramFiles));
    ExecOnFile(copy, QStringLiteral("UPDATE GridState SET Col2 = 'the copy' WHERE id = 9"));
    const QString before = TagOf(school);
    {
        // The file format's write version above 2: SQLite reads the file and writes nothing to it.
        QFile raw(school);
        ASSERT_TRUE(raw.open(QIODevice::ReadWrite));
        ASSERT_TRUE(raw.seek(18));
        ASSERT_EQ(raw.write("\x03", 1), 1);
    }
    const ino_t file = InodeOf(school);

    f.prompts.files = {copy};
    f.command(CommandId::Restore);
    EXPECT_EQ(MessagesOf(f.prompts),
              QStringList{ShellTexts::WithReason(ShellTexts::RestoreCommandFailed,
                                                 FileTexts::TargetNotLocked.arg(school, DbErrorText::ForCode(SQLITE_READONLY)))});
    EXPECT_TRUE(f.frame->isVisible());
    EXPECT_EQ(InodeOf(school), file);
    EXPECT_EQ(TagOf(school), before);
    ASSERT_TRUE(f.app.Database().IsOpen());
    const auto [lessons, notShown] = f.lessonCounts();
    EXPECT_GT(lessons, 0);
    EXPECT_EQ(notShown, 0);
}
