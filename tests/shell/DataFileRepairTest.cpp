/*
 * Damages a school file and checks the rescue that runs at start when no copy can replace it. The
 * user is asked first; on "yes" the readable rows are copied table by table into a new file, each
 * row at its id, and the damaged file is kept aside byte for byte. The report gives, for each
 * table, the rows saved, the blank rows in runs, and whether reading stopped early or found
 * nothing. Further tests cover a rescue killed part way, a declined rescue, sound files that the
 * checks refuse, and an older layout upgraded in place.
 */
#include "platform/core/AtomicFile.h"
#include "tests/support/ShellFixtures.h"

#include "platform/core/Prompts.h"
#include "school/store/FileNames.h"
#include "shell/core/ShellTexts.h"
#include "shell/core/backup/DatabaseFiles.h"
#include "shell/core/startup/DataFileCheck.h"
#include "shell/core/startup/DataFolder.h"
#include "shell/core/startup/DatabaseRepair.h"
#include "tests/support/KillChild.h"

#include <QDir>


#include <gtest/gtest.h>

using DataFileCheck::Result;

namespace {

using Folder = DataFolderFixture;

// Opens its own connection and returns the first column of the first row, so a count query fits in
// one call.
qint64 countOf(const QString& path, const QString& sql)
{
    CDatabase db;
    db.Open(path);
    return db.Query(sql).value(0).value(0).toLongLong();
}

// A school file whose timetable rows span several pages, with three teachers.
void MakeSchoolFile(const QString& path)
{
    // Tag A is set first. The inserts give TeacherPlan 3 rows and GradeSet 1, and
    // FillTimetableRows adds the 400 timetable rows that the tests count on.
    MakeTaggedDatabase(path, QStringLiteral("A"));
    ExecOnFile(path, QStringLiteral("INSERT INTO TeacherPlan (TeacherName) VALUES ('王'), ('李'), ('张');"
                                    "INSERT INTO GradeSet (ClassNum, GradeName) VALUES (2, '初^一');"));
    FillTimetableRows(path);
}

// The numbers of the timetable rows of a file that hold no lesson, in runs.
QList<Rescue::RowRun> emptyTimetableRows(const QString& path)
{
    CDatabase db;
    db.Open(path);
    QList<Rescue::RowRun> runs;
    for (const DbRow& r : db.Query(QStringLiteral("SELECT id FROM Wendrix WHERE Monday = '' ORDER BY id"))) {
        const qint64 id = r.value(0).toLongLong();
        // An id that follows the last run extends it, and any other id starts a new run. For
        // example, ids 5, 6, 7, 10 give the runs {5,7} and {10,10}.
        if (!runs.isEmpty() && runs.last().last + 1 == id)
            runs.last().last = id;
        else
            runs.append({id, id});
    }
    return runs;
}

QString tableLine(const char* table, qint64 saved, const QList<Rescue::RowRun>& blanks = {})
{
    const QString name = QString::fromLatin1(table);
    // Builds the report line expected for one table: its caption and name, then the saved count.
    QString line = ShellTexts::RescueTableLine.arg(ShellTexts::TableCaption(name), name).arg(saved);
    qint64 count = 0;
    // The blank count is the sum of the run lengths. For example, the runs {1,3} and {7,7} give 4
    // blank rows, and only a non-zero count adds the blanks text.
    for (const Rescue::RowRun& r : blanks)
        count += r.last - r.first + 1;
    if (count)
        line += ShellTexts::RescueTableBlanks.arg(count).arg(DatabaseRepair::RowRunsText(blanks));
    return line;
}

} // namespace

TEST(DataFileRepair, DamagedPageWithoutCopiesIsRescuedRowByRowKeepingEachRowInItsPlace)
{
    Folder f;
    MakeSchoolFile(f.db());
    const qint64 lost = DamageLeaf(f.db(), QStringLiteral("Wendrix"));
    ASSERT_GT(lost, 0);
    const QByteArray damagedBytes = bytesOf(f.db());
    ScriptedPrompts prompts;
    // Answers "yes" to the rescue question.
    prompts.answers << true;
    CDatabase db;
    ASSERT_TRUE(DataFileCheck::OpenDatabase(db, f.dir.path(), prompts));

    // Every row keeps its number: the rows after the damaged page still belong to their classes.
    const auto rows = db.Query(QStringLiteral("SELECT id, Monday FROM Wendrix ORDER BY id"));
    // All 400 ids come back. The rows of the damaged page return blank instead of being dropped,
    // so the ids are 1 to 400 with no gaps.
    ASSERT_EQ(rows.size(), 400);
    qint64 blank = 0;
    for (qsizetype i = 0; i < rows.size(); ++i) {
        EXPECT_EQ(rows[i].value(0).toLongLong(), i + 1);
        const QString monday = rows[i].value(1).toString();
        if (monday.isEmpty())
            ++blank;
        else
            EXPECT_EQ(monday, QStringLiteral("语文(张老师)%1").arg(i));
    }
    EXPECT_EQ(blank, lost);
    const QList<Rescue::RowRun> blankRows = emptyTimetableRows(f.db());
    // The blank rows read from the file form a single run.
    EXPECT_EQ(blankRows.size(), 1) << "the rows of one page";
    EXPECT_EQ(db.Query(QStringLiteral("SELECT TeacherName FROM TeacherPlan ORDER BY id")),
              (QList<DbRow>{{QStringLiteral("王")}, {QStringLiteral("李")}, {QStringLiteral("张")}}));
    db.Close();
    EXPECT_TRUE(DatabaseFiles::IsValidDatabaseFile(f.db()));
    EXPECT_EQ(TagOf(f.db()), QStringLiteral("A"));
    EXPECT_EQ(TagOf(f.snapshot()), QStringLiteral("A"));

    const QStringList aside = f.kept(QStringLiteral("damaged"));
    ASSERT_EQ(aside.size(), 1);
    EXPECT_EQ(bytesOf(f.file(aside.first())), damagedBytes);
    // Three prompts: the lost message, the yes/no rescue question naming the copy kept aside, and
    // the report.
    ASSERT_EQ(prompts.shown.size(), 3);
    EXPECT_EQ(prompts.shown[1].kind, QStringLiteral("yesno"));
    EXPECT_EQ(prompts.shown[1].text, ShellTexts::RescueQuestion.arg(aside.first()));
    const QString report = prompts.shown[2].text;
    // The report lists every table, including the 9 GridState rows and an empty ClassRoom.
    for (const QString& line : {tableLine("Wendrix", 400 - lost, blankRows), tableLine("TeacherPlan", 3),
                                tableLine("GradeSet", 1), tableLine("GridState", 9), tableLine("ClassRoom", 0)})
        EXPECT_TRUE(report.contains(line)) << line.toStdString() << "\n" << report.toStdString();
    EXPECT_TRUE(report.contains(aside.first()));
    // Nothing of the rescue's own is left in the folder.
    EXPECT_TRUE(QDir(f.dir.path()).entryList({AtomicFile::TempPrefix + QLatin1Char('*')}).isEmpty());
}

TEST(DataFileRepair, UnreadableTablesAndEndsAreRescuedInBoundedReads)
{
    struct Case {
        const char* name;
        std::function<qint64(const QString&)> damage; // the rows lost
        const char* table;
        bool restLost;     // reading stopped before the table's end
        // When true, the expected report line is replaced by the unreadable-table text.
        bool wholeTable;   // not one row of the table could be read
        int appended;      // empty rows added so that both classes have their 7 rows
    };
    const Case cases[] = {
        {"first leaf of the timetable rows", [](const QString& p) { return DamageLeaf(p, QStringLiteral("Wendrix"), Leaf::First); },
         "Wendrix", false, false, 0},
        {"last leaf of the timetable rows", [](const QString& p) { return DamageLeaf(p, QStringLiteral("Wendrix"), Leaf::Last); },
         "Wendrix", true, false, 0},
        {"root of the timetable rows", [](const QString& p) { DamagePageOf(p, QStringLiteral("Wendrix")); return qint64(400); },
         "Wendrix", true, true, 14},
        {"the teachers' only page", [](const QString& p) { DamagePageOf(p, QStringLiteral("TeacherPlan")); return qint64(3); },
         "TeacherPlan", true, true, 0},
    };
    // The lambda is called at once, so an ASSERT_ failure returns from one case only and the loop
    // goes on.
    for (const Case& c : cases) [&] {
        SCOPED_TRACE(c.name);
        Folder f;
        MakeSchoolFile(f.db());
        const qint64 lost = c.damage(f.db());
        ASSERT_GT(lost, 0);
        // A table is expected to hold 400 timetable rows or 3 teacher rows.
        const qint64 rows = QString::fromLatin1(c.table) == QLatin1String("Wendrix") ? 400 : 3;
        ScriptedPrompts prompts;
        prompts.answers << true;
        // Counts the reads made while it is in scope, and that covers the whole Run.
        RescueCounts reads;
        ASSERT_EQ(DataFileCheck::Run(f.dir.path(), prompts), Result::Rescued);
        // One read a row saved, a few for each of the six tables, and at most 2 x 64 for the
        // one unreadable stretch.
        constexpr qint64 rowsInFile = 400 + 3 + 1 + 9;
        // The bound works out as 413 + 24 + 128 = 565 reads.
        EXPECT_LE(reads.reads(), rowsInFile + 6 * 4 + 2 * 64);

        const QString report = prompts.shown.last().text;
        const QString name = QString::fromLatin1(c.table);
        // When reading went on past the damage, the lost rows are one blank run from id 1. When it
        // stopped early, no run is listed and a rest-lost note starts at rows - lost + 1. For
        // example, with 400 rows and 50 lost, 350 are saved and the note starts at 351.
        QString line = tableLine(c.table, rows - lost, c.restLost ? QList<Rescue::RowRun>() : QList<Rescue::RowRun>{{1, lost}});
        if (c.wholeTable)
            line = ShellTexts::RescueTableUnreadable.arg(ShellTexts::TableCaption(name), name);
        else if (c.restLost)
            line += ShellTexts::RescueTableRestLost.arg(rows - lost + 1);
        // The whole-table timetable case adds 14 empty rows, 7 for each of the two classes.
        if (c.appended)
            line += ShellTexts::RescueRowsAppended.arg(c.appended);
        EXPECT_TRUE(report.contains(line + QLatin1Char('\n'))) << line.toStdString() << "\n" << report.toStdString();
        // The rescued file holds exactly rows - lost non-empty rows in the damaged table.
        EXPECT_EQ(countOf(f.db(), QStringLiteral("SELECT count(*) FROM %1 WHERE %2 <> ''")
                                      .arg(name, name == QLatin1String("Wendrix") ? QStringLiteral("Monday")
                                                                                  : QStringLiteral("TeacherName"))),
                  rows - lost);
    }();
}

TEST(DataFileRepair, RescueKilledPartWayIsOfferedAgainAtTheNextStart)
{
    for (const char* point : {"1", "150", "commit"}) {
        SCOPED_TRACE(point);
        Folder f;
        MakeSchoolFile(f.db());
        const qint64 lost = DamageLeaf(f.db(), QStringLiteral("Wendrix"));
        ASSERT_GT(lost, 0);
        const QByteArray damagedBytes = bytesOf(f.db());
        // The child runs the rescue and is killed at the given point. It must end by a crash, not
        // by exiting.
        const ChildResult killed = RunChild(QStringLiteral(KB_RESCUE_KILL_CHILD), {f.dir.path(), QString::fromLatin1(point)});
        ASSERT_EQ(killed.status, QProcess::CrashExit) << "the child was not killed: exit " << killed.code << " "
                                                      << killed.errors.toStdString();
        // After the kill no file is left at the database's name, so the next start opens with
        // DataFileLost.
        EXPECT_FALSE(QFile::exists(f.db()));

        // The next start, as the program makes it.
        DataFolder::RemoveBrokenCopies(f.dir.path());
        ScriptedPrompts prompts;
        prompts.answers << true;
        CDatabase db;
        ASSERT_TRUE(DataFileCheck::OpenDatabase(db, f.dir.path(), prompts));
        EXPECT_EQ(db.Query(QStringLiteral("SELECT count(*) FROM Wendrix WHERE Monday <> ''")).value(0).value(0).toLongLong(),
                  400 - lost);
        db.Close();
        const QStringList aside = f.kept(QStringLiteral("damaged"));
        ASSERT_EQ(aside.size(), 1);
        EXPECT_EQ(bytesOf(f.file(aside.first())), damagedBytes);
        ASSERT_EQ(prompts.shown.size(), 3);
        EXPECT_EQ(prompts.shown[0].text, ShellTexts::DataFileLost);
        EXPECT_EQ(prompts.shown[1].text, ShellTexts::RescueQuestion.arg(aside.first()));
        EXPECT_TRUE(prompts.shown[2].text.contains(tableLine("Wendrix", 400 - lost, emptyTimetableRows(f.db()))))
            << prompts.shown[2].text.toStdString();
        EXPECT_TRUE(QDir(f.dir.path()).entryList({AtomicFile::TempPrefix + QLatin1Char('*')}).isEmpty());
    }
}

TEST(DataFileRepair, DeclinedRescueLeadsToThePickAndLeavesTheDamagedFileAsItWas)
{
    Folder f;
    MakeSchoolFile(f.db());
    ASSERT_GT(DamageLeaf(f.db(), QStringLiteral("Wendrix")), 0);
    const QByteArray damagedBytes = bytesOf(f.db());
    ScriptedPrompts prompts;
    // Declines the rescue, so the check goes on to the pick and nothing is queued for it.
    prompts.answers << false;
    CDatabase db;
    EXPECT_FALSE(DataFileCheck::OpenDatabase(db, f.dir.path(), prompts));
    EXPECT_FALSE(QFile::exists(f.db()));
    ASSERT_EQ(f.kept(QStringLiteral("damaged")).size(), 1);
    EXPECT_EQ(bytesOf(f.file(f.kept(QStringLiteral("damaged")).first())), damagedBytes);
    QStringList kinds;
    for (const auto& s : prompts.shown)
        kinds << s.kind;
    // The expected order is the lost message, the rescue question, the open dialog and the
    // unrecoverable message.
    EXPECT_EQ(kinds, (QStringList{QStringLiteral("message"), QStringLiteral("yesno"), QStringLiteral("open"),
                                  QStringLiteral("message")}));
    EXPECT_EQ(prompts.shown.last().text, ShellTexts::DataFileUnrecoverable);
}

TEST(DataFileRepair, SoundFilesTheChecksRefuseAreRescuedWhole)
{
    struct Case {
        const char* name;
        const char* sql;
        int weekendMode;
        bool reset;      // the framework numbers had to be changed
        bool tagKept;    // settings row 9 survives
    };
    // The periods a day that do not fit are the rescued framework's own test; here they stay 4 + 3.
    const Case cases[] = {
        {"weekend mode 7", "UPDATE GridState SET Num = 7 WHERE id = 4", 0, true, true},
        {"missing table", "DROP TABLE ClassRoom", 0, false, true},
        {"eight settings rows", "DELETE FROM GridState WHERE id = 9", 0, false, false},
    };
    // In each case one statement makes an otherwise readable file fail a check, and the rescue
    // must then copy every row.
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Folder f;
        MakeSchoolFile(f.db());
        ExecOnFile(f.db(), QString::fromUtf8(c.sql));
        ScriptedPrompts prompts;
        prompts.answers << true;
        EXPECT_EQ(DataFileCheck::Run(f.dir.path(), prompts), Result::Rescued);
        ASSERT_TRUE(DatabaseFiles::IsValidDatabaseFile(f.db()));
        {
            CDatabase db;
            db.Open(f.db());
            const FrameworkNumbers n = SettingsStore::ReadFramework(db);
            // The rescued file has periods 4 + 3 + 0 and the case's weekend mode. GridState is
            // back to 9 rows, even in the case that deleted one.
            EXPECT_EQ((QList<int>{n.morning, n.afternoon, n.evening, n.weekendMode}), (QList<int>{4, 3, 0, c.weekendMode}));
            EXPECT_EQ(db.Query(QStringLiteral("SELECT count(*) FROM GridState")).value(0).value(0).toInt(), 9);
        }
        EXPECT_EQ(countOf(f.db(), QStringLiteral("SELECT count(*) FROM Wendrix WHERE Monday <> ''")), 400);
        EXPECT_EQ(countOf(f.db(), QStringLiteral("SELECT count(*) FROM TeacherPlan")), 3);
        // Deleting settings row 9 loses the tag, so only that case expects a tag other than A.
        EXPECT_EQ(TagOf(f.db()) == QStringLiteral("A"), c.tagKept);
        ASSERT_FALSE(prompts.shown.isEmpty());
        const QString report = prompts.shown.last().text;
        EXPECT_TRUE(report.contains(tableLine("Wendrix", 400))) << report.toStdString();
        // Only the first 12 characters of FrameworkReset are compared, and they appear exactly
        // when the numbers had to be changed.
        EXPECT_EQ(report.contains(ShellTexts::FrameworkReset.left(12)), c.reset) << report.toStdString();
    }
}

TEST(DataFileRepair, OlderLayoutIsUpgradedInPlaceAfterACopyIsKeptAside)
{
    Folder f;
    // Dropping these two columns makes the older layout.
    const QString older = QStringLiteral("ALTER TABLE TeacherPlan DROP COLUMN Memo; ALTER TABLE GradeSet DROP COLUMN Ex1;");
    MakeSchoolFile(f.db());
    ExecOnFile(f.db(), older);
    // The snapshot comes from the same older build.
    MakeTaggedDatabase(f.snapshot(), QStringLiteral("B"));
    ExecOnFile(f.snapshot(), older);

    ScriptedPrompts prompts;
    CDatabase db;
    ASSERT_TRUE(DataFileCheck::OpenDatabase(db, f.dir.path(), prompts));
    // After the upgrade no column is missing, and the Memo column added to the 3 teachers holds ''
    // in each row.
    EXPECT_TRUE(Schema::MissingColumns(db).isEmpty());
    EXPECT_EQ(db.Query(QStringLiteral("SELECT count(*) FROM TeacherPlan WHERE Memo = ''")).value(0).value(0).toInt(), 3);
    db.Close();
    EXPECT_EQ(TagOf(f.db()), QStringLiteral("A"));
    // An upgrade is not damage: nothing is kept aside as damaged. A before-upgrade copy is kept
    // instead, and it still lacks both columns and holds all 400 timetable rows.
    EXPECT_TRUE(f.kept(QStringLiteral("damaged")).isEmpty());

    const QStringList aside = f.kept(QStringLiteral("before-upgrade"));
    ASSERT_EQ(aside.size(), 1);
    {
        CDatabase before;
        before.Open(f.file(aside.first()));
        EXPECT_EQ(Schema::MissingColumns(before), (QStringList{QStringLiteral("GradeSet.Ex1"), QStringLiteral("TeacherPlan.Memo")}));
        EXPECT_EQ(before.Query(QStringLiteral("SELECT count(*) FROM Wendrix")).value(0).value(0).toInt(), 400);
    }
    EXPECT_EQ(prompts.shown.size(), 1);
    EXPECT_EQ(prompts.shown.value(0).text,
              ShellTexts::SchemaUpgraded.arg(QStringLiteral("GradeSet.Ex1、TeacherPlan.Memo"), aside.first()));
    // A "No" at close can still go back to the snapshot.
    EXPECT_TRUE(DatabaseFiles::IsValidDatabaseFile(f.snapshot()));
    // The upgrade leaves the snapshot as it was, still tag B and still valid.
    EXPECT_EQ(TagOf(f.snapshot()), QStringLiteral("B"));
}
