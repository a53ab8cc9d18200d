#include "tests/support/ShellFixtures.h"

#include "platform/core/Prompts.h"
#include "school/store/FileNames.h"
#include "shell/core/ShellTexts.h"
#include "shell/core/startup/DataFileCheck.h"
#include "shell/core/startup/InstanceLock.h"

#include <gtest/gtest.h>

using DataFileCheck::Result;

namespace {

struct Folder {
    QTemporaryDir dir;
    QString file(const QString& name) const { return dir.filePath(name); }
    QString db() const { return file(FileNames::Database); }
    QString snapshot() const { return file(FileNames::StartSnapshot); }
    QString daily() const { return file(FileNames::DailyCopy); }
};

QStringList texts(const ScriptedPrompts& p)
{
    QStringList out;
    for (const auto& s : p.shown)
        out << s.kind + QLatin1Char(':') + s.text;
    return out;
}

} // namespace

TEST(DataFileCheck, PresentDatabaseGetsSnapshotOnlyWhenMissing)
{
    Folder f;
    MakeTaggedDatabase(f.db(), QStringLiteral("A"));
    ScriptedPrompts prompts;
    EXPECT_EQ(DataFileCheck::Run(f.dir.path(), prompts), Result::Present);
    EXPECT_EQ(TagOf(f.snapshot()), QStringLiteral("A"));
    EXPECT_TRUE(prompts.shown.isEmpty());

    MakeTaggedDatabase(f.snapshot(), QStringLiteral("B"));
    EXPECT_EQ(DataFileCheck::Run(f.dir.path(), prompts), Result::Present);
    EXPECT_EQ(TagOf(f.snapshot()), QStringLiteral("B"));
}

TEST(DataFileCheck, DamagedDatabaseNeverBecomesTheSnapshot)
{
    Folder f;
    QFile bad(f.db());
    ASSERT_TRUE(bad.open(QIODevice::WriteOnly));
    bad.write("not a database");
    bad.close();
    ScriptedPrompts prompts;
    EXPECT_EQ(DataFileCheck::Run(f.dir.path(), prompts), Result::Present);
    EXPECT_FALSE(QFile::exists(f.snapshot()));
}

TEST(DataFileCheck, RestoresFromSnapshotFirstEvenWhenDailyCopyIsNewer)
{
    Folder f;
    MakeTaggedDatabase(f.snapshot(), QStringLiteral("B"));
    MakeTaggedDatabase(f.daily(), QStringLiteral("C"));
    ScriptedPrompts prompts;
    EXPECT_EQ(DataFileCheck::Run(f.dir.path(), prompts), Result::RestoredFromSnapshot);
    EXPECT_EQ(TagOf(f.db()), QStringLiteral("B"));
    EXPECT_EQ(texts(prompts), QStringList{QStringLiteral("message:") + ShellTexts::DataFileLost});
}

TEST(DataFileCheck, RestoresFromDailyCopyFoundWithoutRegardToCaseAndRenewsSnapshot)
{
    Folder f;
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
    EXPECT_EQ(texts(prompts), (QStringList{QStringLiteral("message:") + ShellTexts::DataFileLost,
                                           QStringLiteral("open:") + FileNames::BackupFilter,
                                           QStringLiteral("message:") + ShellTexts::RestoreFailed,
                                           QStringLiteral("message:") + ShellTexts::DataFileUnrecoverable}));
    EXPECT_FALSE(QFile::exists(f.db()));
}

TEST(DataFileCheck, CancelledPickEndsWithoutCreatingAnEmptyDatabase)
{
    Folder f;
    ScriptedPrompts prompts;
    CDatabase db;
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
    auto first = std::make_unique<InstanceLock>(dir.path());
    ASSERT_TRUE(first->TryAcquire());
    InstanceLock second(dir.path());
    EXPECT_FALSE(second.TryAcquire());
    first.reset();
    EXPECT_TRUE(second.TryAcquire());
}
