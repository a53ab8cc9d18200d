// The close of a run that set a new edit password and changed data, answered No, killed at every
// row change, commit and sync of its copies: the next start opens a file that takes the new
// password, whatever the point.
#include "tests/support/KillChild.h"
#include "tests/support/ShellFixtures.h"

#include "platform/core/Prompts.h"
#include "school/store/FileNames.h"
#include "shell/core/password/PasswordStore.h"
#include "shell/core/startup/DataFileCheck.h"
#include "shell/core/startup/DataFolder.h"

#include <gtest/gtest.h>

namespace {

const QString OldPassword = QStringLiteral("7046");
const QString NewPassword = QStringLiteral("1357");

// The run's database (tag "run") holds the password set in the run; the start snapshot (tag
// "start") the one the run started with.
struct RunFolder : DataFolderFixture {
    RunFolder()
    {
        make(db(), QStringLiteral("run"), NewPassword);
        make(snapshot(), QStringLiteral("start"), OldPassword);
    }
    static void make(const QString& path, const QString& tag, const QString& password)
    {
        MakeTaggedDatabase(path, tag);
        CDatabase file;
        file.Open(path);
        SettingsStore::WriteText(file, SettingsStore::PasswordRow, PasswordStore::MakeStored(password));
    }
    ChildResult close(const QString& point) const
    {
        return RunChild(QStringLiteral(KB_CLOSE_KILL_CHILD), {dir.path(), point});
    }
};

QString PasswordOf(CDatabase& db)
{
    return SettingsStore::Read(db).col2[SettingsStore::PasswordRow - 1];
}

} // namespace

TEST(KillDuringClose, ANewPasswordStandsWhereverTheNoIsKilled)
{
    // The whole close first: the snapshot's data come back, and the snapshot takes the password too.
    int changes = 0, syncs = 0;
    {
        RunFolder f;
        const ChildResult done = f.close(QStringLiteral("none"));
        ASSERT_EQ(done.status, QProcess::NormalExit) << done.errors.toStdString();
        ASSERT_EQ(done.code, 0) << done.errors.toStdString();
        EXPECT_EQ(done.errors, QString());
        const QStringList counts = done.output.split(QLatin1Char(' '));
        ASSERT_EQ(counts.size(), 2) << done.output.toStdString();
        changes = counts[0].toInt();
        syncs = counts[1].toInt();
        ASSERT_GE(changes, 1);
        ASSERT_GE(syncs, 2);
        EXPECT_EQ(TagOf(f.db()), QStringLiteral("start"));
        for (const QString& path : {f.db(), f.snapshot()}) {
            CDatabase file;
            file.Open(path);
            EXPECT_TRUE(PasswordStore::Verify(PasswordOf(file), NewPassword)) << path.toStdString();
        }
    }

    QStringList points = {QStringLiteral("commit")};
    for (int n = 1; n <= changes; ++n)
        points << QString::number(n);
    for (int n = 1; n <= syncs; ++n)
        points << QStringLiteral("sync:%1").arg(n);
    QStringList restored;
    for (const QString& point : points) {
        SCOPED_TRACE(point.toStdString());
        RunFolder f;
        const ChildResult killed = f.close(point);
        ASSERT_EQ(killed.status, QProcess::CrashExit) << "the child was not killed: exit " << killed.code << " "
                                                      << killed.errors.toStdString();

        // Every write of the close's copies, the password's included, goes through the file layer
        // whose syncs are the kill points here, and none keeps a journal beside its copy.
        EXPECT_EQ(QDir(f.dir.path()).entryList({QStringLiteral("*-journal")}, QDir::Files | QDir::Hidden), QStringList());

        // The next start, as the program makes it.
        DataFolder::RemoveBrokenCopies(f.dir.path());
        ScriptedPrompts prompts;
        CDatabase db;
        ASSERT_TRUE(DataFileCheck::OpenDatabase(db, f.dir.path(), prompts));
        EXPECT_TRUE(prompts.shown.isEmpty()) << prompts.shown.first().text.toStdString();
        EXPECT_EQ(db.Query(QStringLiteral("PRAGMA integrity_check")).value(0).value(0).toString(), QStringLiteral("ok"));
        EXPECT_TRUE(PasswordStore::Verify(PasswordOf(db), NewPassword));
        EXPECT_FALSE(PasswordStore::Verify(PasswordOf(db), OldPassword));
        const QString tag = SettingsStore::Read(db).col2[8];
        EXPECT_TRUE(tag == QStringLiteral("run") || tag == QStringLiteral("start")) << tag.toStdString();
        if (tag == QStringLiteral("start"))
            restored << point;
    }
    // Some points lie after the snapshot's data took the file's place: the moment that lost the
    // password before.
    EXPECT_FALSE(restored.isEmpty());
}
