// Offscreen, on the demonstration school: 恢复课表 and 从自动备份中恢复 while another program holds
// the school's file with a read or a write under way.
#include "platform/core/Database.h"
#include "school/store/SettingsRows.h"
#include "shell/core/ShellTexts.h"
#include "shell/core/backup/DatabaseFiles.h"
#include "shell/core/frame/CommandIds.h"

#include "tests/support/DemoFrame.h"
#include "tests/support/ShellFixtures.h"

#include <QFile>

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
