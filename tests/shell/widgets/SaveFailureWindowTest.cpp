// 保存更新 that the database refuses: the message says in words what failed (the disk is full,
// another program holds the file, the file is read-only) and names no statement; the stored rows
// stay as they were and the week stays unsaved.
#include "platform/core/DbErrorText.h"
#include "school/store/TimetableRows.h"
#include "shell/core/frame/CommandIds.h"
#include "tests/support/DemoFrame.h"
#include "view/core/ViewTexts.h"

#include <QDir>
#include <QFile>

#include <algorithm>
#include <vector>

#include <fcntl.h>
#include <linux/fs.h>
#include <sys/ioctl.h>
#include <sys/resource.h>
#include <unistd.h>

TEST(SaveFailureWindow, TheMessageSaysWhatFailedAndNamesNoStatement)
{
    struct Case {
        const char* name;
        std::function<void(DemoFrame&, CDatabase& other)> fail;
        QString text;
    };
    const QList<Case> cases = {
        {"disk full",
         [](DemoFrame& f, CDatabase&) {
             // The file may grow by no page: the long cell below needs new ones.
             const qint64 pages = f.app.Database().Query(QStringLiteral("PRAGMA page_count")).value(0).value(0).toLongLong();
             f.app.Database().Query(QStringLiteral("PRAGMA max_page_count = %1").arg(pages));
         },
         DbErrorText::DiskFull},
        {"held by another program",
         [](DemoFrame& f, CDatabase& other) {
             f.app.Database().Query(QStringLiteral("PRAGMA busy_timeout = 0"));
             other.Open(f.app.Database().path());
             other.Execute(QStringLiteral("BEGIN IMMEDIATE"));
         },
         DbErrorText::FileBusy},
        {"read-only",
         [](DemoFrame& f, CDatabase&) { f.app.Database().Query(QStringLiteral("PRAGMA query_only = ON")); },
         DbErrorText::ReadOnly},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        DemoFrame f;
        f.frame->SetPreTermMode(1);
        f.view()->SetEditMode(true);
        CCourseModel& m = f.model();
        const QList<TimetableRow> before = TimetableRows::ReadAll(f.app.Database());
        m.SetCellByHand(1, 1, m.Cell(1, 1) + QStringLiteral("^)") + QString(20000, QChar(0x5907)));
        ASSERT_TRUE(m.IsDirty());

        CDatabase other;
        c.fail(f, other);
        f.prompts.shown.clear();
        f.prompts.defaultAnswer = true;
        f.command(CommandId::Save);
        ASSERT_FALSE(f.prompts.shown.isEmpty());
        const ScriptedPrompts::Shown& told = f.prompts.shown.last();
        EXPECT_EQ(told.kind, QStringLiteral("message"));
        EXPECT_EQ(told.text, ViewTexts::SaveFailed + c.text);
        for (const char* sql : {"UPDATE", "SELECT", "Wendrix", "?"})
            EXPECT_FALSE(told.text.contains(QLatin1String(sql), Qt::CaseInsensitive)) << sql;

        other.Close();
        f.app.Database().Query(QStringLiteral("PRAGMA query_only = OFF"));
        EXPECT_TRUE(m.IsDirty());
        const QList<TimetableRow> after = TimetableRows::ReadAll(f.app.Database());
        ASSERT_EQ(after.size(), before.size());
        for (int i = 0; i < after.size(); ++i)
            EXPECT_EQ(after[i].day, before[i].day) << "row " << i;
    }
}

namespace {
// The immutable flag on a file or folder for as long as it lives, as a read-only disk or an
// administrator's lock makes it: not even the superuser writes into it. set is false where the
// file system or the user may not set the flag.
struct Immutable {
    explicit Immutable(const QString& path) : fd(::open(QFile::encodeName(path).constData(), O_RDONLY))
    {
        set = fd >= 0 && flip(true);
    }
    ~Immutable()
    {
        if (set)
            flip(false);
        if (fd >= 0)
            ::close(fd);
    }
    Immutable(const Immutable&) = delete;
    Immutable& operator=(const Immutable&) = delete;
    bool flip(bool on)
    {
        int flags = 0;
        if (::ioctl(fd, FS_IOC_GETFLAGS, &flags) != 0)
            return false;
        flags = on ? flags | FS_IMMUTABLE_FL : flags & ~FS_IMMUTABLE_FL;
        return ::ioctl(fd, FS_IOC_SETFLAGS, &flags) == 0;
    }
    int fd;
    bool set = false;
};
} // namespace

// The program folder or the data file made read-only while the program runs (a read-only disk,
// an administrator's lock that binds even the superuser): 保存更新 says that the file cannot be
// written, not that it cannot be opened or that the disk failed; the week stays unsaved, and once
// the lock is gone the same 保存更新 writes it.
TEST(SaveFailureWindow, AReadOnlyFolderOrFileIsSaidAsReadOnly)
{
    for (const bool folder : {true, false}) {
        SCOPED_TRACE(folder ? "folder" : "file");
        DemoFrame f;
        f.frame->SetPreTermMode(1);
        f.view()->SetEditMode(true);
        CCourseModel& m = f.model();
        const QList<TimetableRow> before = TimetableRows::ReadAll(f.app.Database());
        m.SetCellByHand(1, 1, m.Cell(1, 1) + QStringLiteral("^)带书"));
        {
            Immutable locked(folder ? f.dir.path() : f.app.Database().path());
            if (!locked.set)
                GTEST_SKIP() << "the immutable flag cannot be set here";
            f.prompts.shown.clear();
            f.prompts.defaultAnswer = true;
            f.command(CommandId::Save);
        }
        ASSERT_FALSE(f.prompts.shown.isEmpty());
        EXPECT_EQ(f.prompts.shown.last().text, ViewTexts::SaveFailed + DbErrorText::ReadOnly);
        EXPECT_TRUE(m.IsDirty());
        EXPECT_EQ(TimetableRows::ReadAll(f.app.Database()).value(0).day, before.value(0).day);

        f.prompts.shown.clear();
        f.command(CommandId::Save);
        for (const auto& shown : f.prompts.shown)
            EXPECT_EQ(shown.kind, QStringLiteral("yesno")) << shown.text.toStdString();
        EXPECT_FALSE(m.IsDirty());
        EXPECT_EQ(TimetableRows::ReadAll(f.app.Database()).value(0).day[0], m.Cell(1, 1));
    }
}

namespace {
// Every file handle the process may have taken, for as long as it lives: no file opens.
struct NoFileHandles {
    NoFileHandles()
    {
        ::getrlimit(RLIMIT_NOFILE, &saved);
        rlimit lowered = saved;
        lowered.rlim_cur = std::min<rlim_t>(saved.rlim_cur, 512);
        ::setrlimit(RLIMIT_NOFILE, &lowered);
        for (int fd; (fd = ::open("/dev/null", O_RDONLY)) >= 0;)
            taken.push_back(fd);
    }
    ~NoFileHandles()
    {
        for (const int fd : taken)
            ::close(fd);
        ::setrlimit(RLIMIT_NOFILE, &saved);
    }
    NoFileHandles(const NoFileHandles&) = delete;
    NoFileHandles& operator=(const NoFileHandles&) = delete;
    rlimit saved{};
    std::vector<int> taken;
};
} // namespace

// A journal that cannot be opened while the folder takes writes (the program folder moved away
// while the program runs, no file handle left): 保存更新 says that the file cannot be opened, not
// that it is read-only; the week stays unsaved, and once the cause is gone the same 保存更新 writes it.
TEST(SaveFailureWindow, AJournalThatCannotBeOpenedIsNoReadOnlyFile)
{
    for (const bool moved : {true, false}) {
        SCOPED_TRACE(moved ? "folder moved" : "no file handles");
        DemoFrame f;
        f.frame->SetPreTermMode(1);
        f.view()->SetEditMode(true);
        CCourseModel& m = f.model();
        const QList<TimetableRow> before = TimetableRows::ReadAll(f.app.Database());
        m.SetCellByHand(1, 1, m.Cell(1, 1) + QStringLiteral("^)带书"));
        f.prompts.shown.clear();
        f.prompts.defaultAnswer = true;
        const QString movedTo = f.dir.path() + QStringLiteral("-moved");
        if (moved) {
            ASSERT_TRUE(QDir().rename(f.dir.path(), movedTo));
            f.command(CommandId::Save);
            ASSERT_TRUE(QDir().rename(movedTo, f.dir.path()));
        } else {
            NoFileHandles none;
            f.command(CommandId::Save);
        }
        ASSERT_FALSE(f.prompts.shown.isEmpty());
        EXPECT_EQ(f.prompts.shown.last().text, ViewTexts::SaveFailed + DbErrorText::CannotOpen) << f.prompts.shown.last().text.toStdString();
        EXPECT_TRUE(m.IsDirty());
        EXPECT_EQ(TimetableRows::ReadAll(f.app.Database()).value(0).day, before.value(0).day);

        f.prompts.shown.clear();
        f.command(CommandId::Save);
        for (const auto& shown : f.prompts.shown)
            EXPECT_EQ(shown.kind, QStringLiteral("yesno")) << shown.text.toStdString();
        EXPECT_FALSE(m.IsDirty());
        EXPECT_EQ(TimetableRows::ReadAll(f.app.Database()).value(0).day[0], m.Cell(1, 1));
    }
}
