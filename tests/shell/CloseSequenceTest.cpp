/*
 * Drives CloseSequence::Run, the steps taken when the program closes, on a folder with a database
 * tagged A, a start snapshot tagged B and a daily copy tagged C. The view's changed and
 * save-failed flags, the scripted Yes or No and the auto backup input decide what happens. The run
 * keeps its data and refreshes the snapshot, rolls the database back to the snapshot, or makes a
 * dated daily copy, then writes the profile values and closes the connection. The tests check the
 * returned outcome, which tagged copy each file holds afterwards, the messages shown and the
 * profile keys written. Damaged databases, a damaged snapshot and another program holding the file
 * must each leave the good copies in place.
 */
#include "tests/support/ShellFixtures.h"

#include "platform/core/Profile.h"
#include "platform/core/Prompts.h"
#include "school/store/FileNames.h"
#include "shell/core/ShellTexts.h"
#include "shell/core/backup/CloseSequence.h"
#include "platform/core/ProfileKeys.h"
#include "platform/core/ProfileValues.h"

#include <gtest/gtest.h>

namespace {

// order collects the callback's entries, so a test can check what ran while the connection was
// still open.
struct CloseFixture {
    QTemporaryDir dir;
    CDatabase db;
    FakeView view;
    MemoryProfile profile;
    ScriptedPrompts prompts;
    QStringList order;

    CloseFixture()
    {
        MakeTaggedDatabase(path(FileNames::Database), QStringLiteral("A"));
        MakeTaggedDatabase(path(FileNames::StartSnapshot), QStringLiteral("B"));
        MakeTaggedDatabase(path(FileNames::DailyCopy), QStringLiteral("C"));
        db.Open(path(FileNames::Database));
    }
    QString path(const QString& name) const { return dir.filePath(name); }
    // run fixes every input except auto backup, the date and the password; classShow 2 is the
    // value the profile should hold afterwards.
    CloseSequence::Outcome run(bool autoBackup, QDate today = QDate(2026, 3, 5), const QString& password = {})
    {
        CloseSequence::Inputs in;
        in.password = password;
        in.folder = dir.path();
        in.autoBackup = autoBackup;
        in.preTermMode = 1;
        in.today = today;
        in.values.classShow = 2;
        // The tree-names callback records itself and whether the connection was open at that
        // moment.
        return CloseSequence::Run(db, view, [this] { order << QStringLiteral("tree names") << (db.IsOpen() ? QStringLiteral("open") : QStringLiteral("closed")); },
                                  profile, prompts, in);
    }
    // -99 is no value the close writes, so it marks a key that was never written.
    int num(const QString& key) const { return profile.GetInt(ProfileSection::vdset, key, -99); }
};

} // namespace

TEST(CloseSequence, TreeNamesSavedBeforeTheConnectionCloses)
{
    CloseFixture f;
    f.run(false);
    // The tree names are saved once, with the connection still open, before the close shuts it.
    EXPECT_EQ(f.order, (QStringList{QStringLiteral("tree names"), QStringLiteral("open")}));
    EXPECT_EQ(f.view.calls, QStringList{QStringLiteral("close sources")});
    EXPECT_FALSE(f.db.IsOpen());
}

TEST(CloseSequence, AWeekWhoseSaveFailsKeepsEverythingOpen)
{
    CloseFixture f;
    f.view.changed = true;
    f.view.saveFails = true;
    // A view whose save fails stops the close: no callback, no closed sources, no prompt and no
    // profile write.
    EXPECT_EQ(f.run(true), CloseSequence::Outcome::StayOpen);
    EXPECT_TRUE(f.order.isEmpty());
    EXPECT_TRUE(f.view.calls.isEmpty());
    EXPECT_TRUE(f.db.IsOpen());
    EXPECT_TRUE(f.prompts.shown.isEmpty());
    EXPECT_EQ(f.num(ProfileKeys::ClassShow), -99);
}

TEST(CloseSequence, UnchangedRunWithoutAutoBackupCopiesNothingAndWritesProfile)
{
    CloseFixture f;
    // With nothing changed and no auto backup, the snapshot and the daily copy keep B and C, yet
    // the profile is still written.
    EXPECT_EQ(f.run(false), CloseSequence::Outcome::Unchanged);
    EXPECT_TRUE(f.prompts.shown.isEmpty());
    EXPECT_EQ(TagOf(f.path(FileNames::StartSnapshot)), QStringLiteral("B"));
    EXPECT_EQ(TagOf(f.path(FileNames::DailyCopy)), QStringLiteral("C"));
    EXPECT_EQ(f.num(ProfileKeys::ClassShow), 2);
    EXPECT_EQ(f.num(ProfileKeys::SchoolOpen), 1);
    EXPECT_EQ(f.num(ProfileKeys::AutoBackup), 0);
}

TEST(CloseSequence, DailyCopyComparesTheWholeDate)
{
    struct Case { int storedDate; QDate today; bool copied; };
    // The stored date is compared as a whole yyyymmdd number, so the day alone cannot match:
    // 20260205 and 20260305 share day 5 but differ, and the copy is made.
    const Case cases[] = {
        {0, QDate(2026, 3, 5), true},
        {20260304, QDate(2026, 3, 5), true},
        {20260305, QDate(2026, 3, 5), false},
        {20260205, QDate(2026, 3, 5), true},   // same day of an earlier month
    };
    for (const Case& c : cases) {
        CloseFixture f;
        f.profile.WriteInt(ProfileSection::vdset, ProfileKeys::AutoBackDate, c.storedDate);
        f.run(true, c.today);
        EXPECT_EQ(TagOf(f.path(FileNames::DailyCopy)), c.copied ? QStringLiteral("A") : QStringLiteral("C")) << c.storedDate;
        // After a copy both the day, 5, and the full date, 20260305, are stored.
        if (c.copied) {
            EXPECT_EQ(f.num(ProfileKeys::AutoBackDay), 5);
            EXPECT_EQ(f.num(ProfileKeys::AutoBackDate), 20260305);
        }
        // AutoBackup is written as 1 whether or not the copy was made.
        EXPECT_EQ(f.num(ProfileKeys::AutoBackup), 1);
    }
}

TEST(CloseSequence, FailedDailyCopyLeavesTheDayForTheNextClose)
{
    CloseFixture f;
    f.profile.WriteInt(ProfileSection::vdset, ProfileKeys::AutoBackDay, 4);
    QDir().mkpath(f.path(QStringLiteral("blocked")));
    // A folder in the daily copy's place makes the copy fail.
    QFile::remove(f.path(FileNames::DailyCopy));
    QDir(f.dir.path()).rename(QStringLiteral("blocked"), FileNames::DailyCopy);
    f.run(true);
    // The failed copy keeps the stored day 4 and writes no date.
    EXPECT_EQ(f.num(ProfileKeys::AutoBackDay), 4);
    EXPECT_EQ(f.num(ProfileKeys::AutoBackDate), -99);
}

TEST(CloseSequence, YesKeepsChangesRefreshesSnapshotAndMakesNoDailyCopy)
{
    CloseFixture f;
    f.view.changed = true;
    f.prompts.answers << true;
    // Yes keeps A in the database and copies it over the snapshot, and no daily copy is made, so
    // that file stays C.
    EXPECT_EQ(f.run(true), CloseSequence::Outcome::Kept);
    ASSERT_EQ(f.prompts.shown.size(), 1);
    EXPECT_EQ(f.prompts.shown[0].text, ShellTexts::KeepRunChanges);
    EXPECT_EQ(f.prompts.shown[0].caption, ShellTexts::HintCaption);
    EXPECT_EQ(TagOf(f.path(FileNames::Database)), QStringLiteral("A"));
    EXPECT_EQ(TagOf(f.path(FileNames::StartSnapshot)), QStringLiteral("A"));
    EXPECT_EQ(TagOf(f.path(FileNames::DailyCopy)), QStringLiteral("C"));
    EXPECT_EQ(f.num(ProfileKeys::WantComp), 1);
    EXPECT_EQ(f.num(ProfileKeys::ClassShow), 2);
}

TEST(CloseSequence, NoRestoresSnapshotAndWritesNoProfileValue)
{
    CloseFixture f;
    f.view.changed = true;
    f.prompts.answers << false;
    // No copies snapshot B back over the database and writes nothing to the profile.
    EXPECT_EQ(f.run(true), CloseSequence::Outcome::RolledBack);
    EXPECT_EQ(TagOf(f.path(FileNames::Database)), QStringLiteral("B"));
    EXPECT_TRUE(f.profile.values.isEmpty());
    EXPECT_EQ(f.prompts.shown.size(), 1);
}

TEST(CloseSequence, FailedRollbackIsReported)
{
    CloseFixture f;
    // Without a snapshot the rollback fails: a second message reports it, and the database keeps
    // A.
    QFile::remove(f.path(FileNames::StartSnapshot));
    f.view.changed = true;
    f.prompts.answers << false;
    f.run(false);
    ASSERT_EQ(f.prompts.shown.size(), 2);
    EXPECT_EQ(f.prompts.shown[1].text, ShellTexts::RollbackFailed);
    EXPECT_EQ(TagOf(f.path(FileNames::Database)), QStringLiteral("A"));
}

TEST(CloseSequence, ProfileValuesAreWrittenInTheirOrder)
{
    // Recorder logs section/key for each write in call order and then stores the value.
    struct Recorder : MemoryProfile {
        QStringList keys;
        void WriteInt(const QString& s, const QString& k, int v) override { keys << s + QLatin1Char('/') + k; MemoryProfile::WriteInt(s, k, v); }
        void WriteString(const QString& s, const QString& k, const QString& v) override { keys << s + QLatin1Char('/') + k; MemoryProfile::WriteString(s, k, v); }
    } profile;
    // The 19 keys come in a fixed order, the 13 vdset keys before the 6 PFont keys.
    CloseSequence::WriteProfileValues(profile, true, 0, ProfileValues{});
    const QStringList expected = {
        "vdset/AutoBackup", "vdset/ClassShow", "vdset/MouseMode", "vdset/TColor", "vdset/WhiteBack",
        "vdset/TitleR", "vdset/TitleG", "vdset/TitleB", "vdset/FondName", "vdset/FondSize",
        "vdset/FondBord", "vdset/MaxAuto", "vdset/SchoolOpen", "PFont/TitleSize", "PFont/TitleFont",
        "PFont/GTitleSize", "PFont/GTitleFont", "PFont/FontSize", "PFont/FontName"};
    EXPECT_EQ(profile.keys, expected);
}

TEST(CloseSequence, ProfileValuesReadBackWithDefaultsAndRange)
{
    MemoryProfile profile;
    // An empty profile yields the defaults.
    ProfileValues v = ProfileTable::Read(profile);
    EXPECT_EQ(v.mouseMode, 1);
    EXPECT_EQ(v.maxAuto, 30);
    EXPECT_EQ(v.fondName, QStringLiteral("幼圆"));
    EXPECT_EQ(v.fontName, QStringLiteral("宋体"));
    profile.WriteInt(ProfileSection::vdset, ProfileKeys::ClassShow, 7);
    profile.WriteInt(ProfileSection::vdset, ProfileKeys::MouseMode, 9);
    profile.WriteString(ProfileSection::vdset, ProfileKeys::MaxAuto, QStringLiteral("many"));
    // Out-of-range or non-numeric values are not taken as they stand: ClassShow 7 reads as 3,
    // MouseMode 9 as 1 and MaxAuto "many" as 30.
    v = ProfileTable::Read(profile);
    EXPECT_EQ(v.classShow, 3);
    EXPECT_EQ(v.mouseMode, 1);
    EXPECT_EQ(v.maxAuto, 30);
    // What is read is written back unchanged by a close.
    MemoryProfile copy;
    CloseSequence::WriteProfileValues(copy, false, 0, v);
    EXPECT_EQ(ProfileTable::Read(copy).classShow, 3);
}

TEST(CloseSequence, DamagedDatabaseNeverReplacesAGoodCopy)
{
    // Each damage is applied to the closed database file, and then a close with Yes and a close
    // with nothing changed run on it.
    std::vector<DatabaseDamage> damages = DatabaseDamages();
    // Loads with a warning, but must not become a copy either.
    damages.push_back({"emptied timetable rows", [](const QString& p) {
                           ExecOnFile(p, QStringLiteral("INSERT INTO GradeSet (GradeName, ClassNum) VALUES ('一', 2);"
                                                        "DELETE FROM Wendrix;"));
                       }});
    for (const DatabaseDamage& d : damages) {
        SCOPED_TRACE(d.name);
        {
            // Yes to the run's changes: the snapshot stays.
            CloseFixture f;
            f.db.Close();
            d.apply(f.path(FileNames::Database));
            f.view.changed = true;
            f.prompts.answers << true;
            EXPECT_EQ(f.run(true), CloseSequence::Outcome::Kept);
            // Kept is still returned, but the snapshot keeps B, and a second message names the
            // snapshot file that was not replaced.
            EXPECT_EQ(TagOf(f.path(FileNames::StartSnapshot)), QStringLiteral("B"));
            ASSERT_EQ(f.prompts.shown.size(), 2);
            EXPECT_TRUE(f.prompts.shown[1].text.contains(FileNames::StartSnapshot));
        }
        {
            // The daily copy stays, and the next close tries again.
            CloseFixture f;
            f.db.Close();
            d.apply(f.path(FileNames::Database));
            // With nothing changed and auto backup on, the daily copy stays C, no date is stored,
            // and the one message names the daily copy.
            f.run(true);
            EXPECT_EQ(TagOf(f.path(FileNames::DailyCopy)), QStringLiteral("C"));
            EXPECT_EQ(f.num(ProfileKeys::AutoBackDate), -99);
            ASSERT_EQ(f.prompts.shown.size(), 1);
            EXPECT_TRUE(f.prompts.shown[0].text.contains(FileNames::DailyCopy));
        }
    }
}

TEST(CloseSequence, DamagedSnapshotIsNotRestoredOverTheDatabase)
{
    CloseFixture f;
    // A snapshot overwritten with 4096 filler bytes is no database, so the rollback fails and the
    // database keeps A.
    WriteFileBytes(f.path(FileNames::StartSnapshot), QByteArray(4096, '\x13'));
    f.view.changed = true;
    f.prompts.answers << false;
    f.run(false);
    ASSERT_EQ(f.prompts.shown.size(), 2);
    EXPECT_EQ(f.prompts.shown[1].text, ShellTexts::RollbackFailed);
    EXPECT_EQ(TagOf(f.path(FileNames::Database)), QStringLiteral("A"));
}

// A new edit password is no content of the run: "否" brings the snapshot back with it, and the
// snapshot keeps it for a later restore. The password is the run's as handed over, also when the
// connection was already closed (a restore that could not open the file again).
TEST(CloseSequence, ANoKeepsTheEditPasswordOfTheRun)
{
    for (const bool closedBefore : {false, true}) {
        SCOPED_TRACE(closedBefore ? "connection closed" : "connection open");
        CloseFixture f;
        // The run stores a new password in the password row of the open database.
        SettingsStore::WriteText(f.db, SettingsStore::PasswordRow, QStringLiteral("新密码的散列"));
        if (closedBefore)
            f.db.Close();
        f.view.changed = true;
        f.prompts.answers << false;
        // The same password is handed in; after the No, both the database and the snapshot are B
        // but carry that password.
        EXPECT_EQ(f.run(true, QDate(2026, 3, 5), QStringLiteral("新密码的散列")), CloseSequence::Outcome::RolledBack);
        for (const QString& name : {FileNames::Database, FileNames::StartSnapshot}) {
            EXPECT_EQ(TagOf(f.path(name)), QStringLiteral("B"));
            CDatabase restored;
            restored.Open(f.path(name));
            // col2 is indexed one below the row number.
            EXPECT_EQ(SettingsStore::Read(restored).col2[SettingsStore::PasswordRow - 1], QStringLiteral("新密码的散列"));
        }
        EXPECT_EQ(f.prompts.shown.size(), 1);
    }
}

// Another program reading or writing the school's file when "否" comes: the file is not replaced
// under it, its write is committed into the file, and the close says why the run's data stayed.
TEST(CloseSequence, ANoNeverReplacesTheFileUnderAnotherProgram)
{
    for (const bool writing : {true, false}) {
        SCOPED_TRACE(writing);
        CloseFixture f;
        CDatabase other;
        other.Open(f.path(FileNames::Database));
        // The other connection opens a transaction and either writes row 9 or only reads, before
        // the close answers No.
        other.Begin();
        if (writing)
            SettingsStore::WriteText(other, 9, QStringLiteral("other"));
        else
            other.Query(QStringLiteral("SELECT count(*) FROM Wendrix"));
        f.view.changed = true;
        f.prompts.answers << false;
        // RolledBack is still returned, but the second message starts with the rollback failure
        // and a line break before the reason.
        EXPECT_EQ(f.run(false), CloseSequence::Outcome::RolledBack);
        ASSERT_EQ(f.prompts.shown.size(), 2);
        EXPECT_TRUE(f.prompts.shown[1].text.startsWith(ShellTexts::RollbackFailed + QLatin1Char('\n')))
            << f.prompts.shown[1].text.toStdString();
        // The other connection's commit succeeds, so its write reaches the file, a reader leaves
        // A, and the snapshot stays B in both cases.
        EXPECT_NO_THROW(other.Commit());
        other.Close();
        EXPECT_EQ(TagOf(f.path(FileNames::Database)), writing ? QStringLiteral("other") : QStringLiteral("A"));
        EXPECT_EQ(TagOf(f.path(FileNames::StartSnapshot)), QStringLiteral("B"));
    }
}
