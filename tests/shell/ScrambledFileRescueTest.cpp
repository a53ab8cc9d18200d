// Rescues of files whose pages hold garbage that reads as rows: the rows written stay within what
// each table can hold, and the report names every row that was not kept.
#include "tests/support/ShellFixtures.h"

#include "platform/core/Prompts.h"
#include "school/store/FileNames.h"
#include "school/store/TimetableRows.h"
#include "setup/core/framework/FrameworkRows.h"
#include "shell/core/ShellTexts.h"
#include "shell/core/startup/DataFileCheck.h"
#include "shell/core/startup/DatabaseRepair.h"
#include "shell/core/startup/RescuedSettings.h"

#include <QFileInfo>
#include <QHash>

#include <gtest/gtest.h>

using Folder = DataFolderFixture;

namespace {

// The numbers of a table's rows, in table order.
QList<qint64> idsOf(const QString& path, const QString& table)
{
    CDatabase db;
    db.Open(path);
    QList<qint64> ids;
    for (const DbRow& r : db.Query(QStringLiteral("SELECT id FROM %1 ORDER BY id").arg(table)))
        ids << r.value(0).toLongLong();
    return ids;
}

} // namespace

TEST(ScrambledFileRescue, ScrambledPagesAreRescuedIntoNoMoreRowsThanTheTablesCanHoldAndTheReportNamesEveryRowNotKept)
{
    const QStringList settings{QStringLiteral("GridState")};
    const QStringList threeRoots{QStringLiteral("GridState"), QStringLiteral("Wendrix"), QStringLiteral("GradeSet")};
    const auto roots = [](const QStringList& tables) {
        return [tables](const QString& path, unsigned seed) {
            for (const QString& t : tables)
                ScramblePageOf(path, t, seed);
        };
    };
    const auto leaf = [](Leaf which) {
        return [which](const QString& path, unsigned seed) { DamageLeaf(path, QStringLiteral("Wendrix"), which, seed); };
    };
    struct Case {
        const char* name;
        std::function<void(const QString&, unsigned)> damage;
        std::vector<unsigned> seeds;
    };
    // Some of the seeds make a page read as rows under numbers its table cannot have (the settings
    // page's 24 and 278, the last timetable leaf's 118), which an unbounded rescue turned into as
    // many empty rows.
    const Case cases[] = {
        // 301, 1017 and 1157 read rows whose values no settings row can hold.
        {"the settings page", roots(settings), {1, 24, 278, 301, 1017, 1157}},
        {"the settings, timetable and grade roots", roots(threeRoots), {1, 101, 446, 1221}},
        {"every root page", roots(Schema::RequiredTables()), {1, 118, 209, 449, 763, 1221, 1313}},
        {"the middle timetable leaf", leaf(Leaf::Middle), {1, 49, 305}},
        {"the last timetable leaf", leaf(Leaf::Last), {118, 737}},
    };
    qint64 misnumbered = 0, garbled = 0;
    for (const Case& c : cases)
        for (const unsigned seed : c.seeds) [&] {
            SCOPED_TRACE(std::string(c.name) + ", seed " + std::to_string(seed));
            Folder f;
            ASSERT_TRUE(MakeDemoFile(f.db()));
            QHash<QString, QList<qint64>> before;
            qint64 rowsInFile = 0;
            for (const QString& t : Schema::RequiredTables()) {
                before.insert(t, idsOf(f.db(), t));
                rowsInFile += before[t].size();
            }
            const QString damaged = f.file(FileNames::Database + QStringLiteral(".damaged-1"));
            ASSERT_TRUE(QFile::rename(f.db(), damaged));
            c.damage(damaged, seed);
            const qint64 damagedBytes = QFileInfo(damaged).size();

            RescueCounts counts;
            const DatabaseRepair::RescueOutcome outcome = DatabaseRepair::RescueInto(damaged, f.db());
            ASSERT_TRUE(outcome.ok) << outcome.error.toStdString();
            // One read a row saved, a few for each table, two for a row read under a higher
            // number, at most 2 x 64 for an unreadable stretch.
            EXPECT_LE(counts.reads(), 2 * rowsInFile + 6 * (4 + 2 * 64));
            // Written are the rows kept and the empty ones that stand for the rows lost among
            // them: no more than the file held.
            EXPECT_LE(QFileInfo(f.db()).size(), damagedBytes);

            const QString report = DatabaseRepair::RescueReport(outcome, QStringLiteral("x"));
            for (const Rescue::TableResult& t : outcome.tables) {
                SCOPED_TRACE(t.table.toStdString());
                const QList<qint64> after = idsOf(f.db(), t.table);
                EXPECT_EQ(after.size(), t.saved + t.blanks + t.appended);
                if (!after.isEmpty()) {
                    EXPECT_LE(after.last(), t.room);
                }
                // In a table of slots every row keeps its number, one that could not be read as
                // an empty row named so: a number the new table lacks lies from the first row
                // lost on, or the table was built anew. Elsewhere the report says where rows
                // were lost.
                const bool rebuilt = (t.table == QLatin1String("Wendrix") && outcome.frameworkNote.contains(ShellTexts::RescueRowsNotKept))
                    || (t.table == QLatin1String("GradeSet") && !outcome.gradesNote.isEmpty());
                const bool slotted = t.table == QLatin1String("Wendrix") || t.table == QLatin1String("GradeSet")
                    || t.table == QLatin1String("GridState");
                for (const qint64 id : before[t.table]) {
                    if (slotted && !after.contains(id)) {
                        EXPECT_TRUE((t.restLost && id >= t.restFrom) || rebuilt)
                            << "row " << id << " lost without a word\n" << report.toStdString();
                    }
                }
                if (!slotted && after.size() < before[t.table].size()) {
                    EXPECT_TRUE(t.restLost || !t.lostBefore.isEmpty()) << report.toStdString();
                }
                if (t.misnumbered > 0) {
                    EXPECT_TRUE(report.contains(ShellTexts::RescueRowsMisnumbered.arg(t.misnumbered))) << report.toStdString();
                }
                misnumbered += t.misnumbered;
            }
            EXPECT_EQ(idsOf(f.db(), QStringLiteral("GridState")), (QList<qint64>{1, 2, 3, 4, 5, 6, 7, 8, 9}));
            // What the damage made up is not kept, nor shown: the report names the framework
            // numbers as the rows kept hold them.
            const Rescue::TableResult& kept = outcome.tables[Schema::RequiredTables().indexOf(QStringLiteral("GridState"))];
            CDatabase db;
            db.Open(f.db());
            QStringList shown;
            for (const DbRow& r : db.Query(QStringLiteral("SELECT id, Num, Col2 FROM GridState ORDER BY id"))) {
                const int id = r.value(0).toInt();
                EXPECT_TRUE(RescuedSettings::Fits(id, r.value(1), r.value(2))) << "settings row " << id;
                if (id <= 4)
                    shown << (kept.IsBlank(id) ? QStringLiteral("无") : r.value(1).toString());
            }
            if (!outcome.frameworkNote.isEmpty()) {
                const QString numbers = ShellTexts::FrameworkReset.arg(shown[0], shown[1], shown[2], shown[3]);
                EXPECT_TRUE(outcome.frameworkNote.startsWith(numbers.left(numbers.indexOf(QStringLiteral("）")) + 1)))
                    << outcome.frameworkNote.toStdString();
            }
            garbled += kept.garbled;
            if (kept.garbled > 0) {
                EXPECT_TRUE(report.contains(ShellTexts::RescueRowsGarbled.arg(kept.garbled))) << report.toStdString();
            }
        }();
    EXPECT_GT(misnumbered, 0) << "no seed read a row under a number its table cannot have";
    EXPECT_GT(garbled, 0) << "no seed read a settings row of values its row cannot hold";
}

TEST(ScrambledFileRescue, ARowNumberedFarBeyondTheRestAfterADamagedLastPageIsLeftOutAndTheRowLostIsNamed)
{
    Folder f;
    ASSERT_TRUE(MakeDemoFile(f.db()));
    // Row 77 alone on the last page, which seed 118 makes read as a row numbered far beyond it.
    ASSERT_EQ(DamageLeaf(f.db(), QStringLiteral("Wendrix"), Leaf::Last, 118), 1);
    ScriptedPrompts prompts;
    prompts.answers << true;
    ASSERT_EQ(DataFileCheck::Run(f.dir.path(), prompts), DataFileCheck::Result::Rescued);
    const QString table = QStringLiteral("Wendrix");
    const QString line = ShellTexts::RescueTableLine.arg(ShellTexts::TableCaption(table), table).arg(76)
        + ShellTexts::RescueTableRestLost.arg(77) + ShellTexts::RescueRowsMisnumbered.arg(1)
        + ShellTexts::RescueRowsAppended.arg(1) + QLatin1Char('\n');
    EXPECT_TRUE(prompts.shown.last().text.contains(line)) << prompts.shown.last().text.toStdString();
    CDatabase db;
    db.Open(f.db());
    const QList<TimetableRow> rows = TimetableRows::ReadAll(db);
    EXPECT_EQ(rows.size(), 77);
    EXPECT_EQ(TimetableRows::FirstMisfitClass(rows, 7, FrameworkRows::StoredClassNames(db)), 0);
}

TEST(ScrambledFileRescue, TheGradePageAndTheFirstTimetableLeafScrambledLeaveEveryClassReadWithRowsOfItsOwn)
{
    for (const unsigned seed : {1u, 7u, 23u, 42u, 59u}) [&] {
        SCOPED_TRACE(seed);
        Folder f;
        ASSERT_TRUE(MakeDemoFile(f.db()));
        ScramblePageOf(f.db(), QStringLiteral("GradeSet"), seed);
        // 初^一.1 to .3 and the first row of 初^一.4.
        ASSERT_EQ(DamageLeaf(f.db(), QStringLiteral("Wendrix"), Leaf::First, seed), 26);
        ScriptedPrompts prompts;
        prompts.answers << true;
        ASSERT_EQ(DataFileCheck::Run(f.dir.path(), prompts), DataFileCheck::Result::Rescued);
        const QString unnamed = QStringLiteral("初^") + ShellTexts::UnnamedGradeName.arg(1);
        EXPECT_TRUE(prompts.shown.last().text.contains(ShellTexts::UnnamedGradeKept.arg(1).arg(28).arg(4).arg(unnamed)))
            << prompts.shown.last().text.toStdString();
        CDatabase db;
        db.Open(f.db());
        const QStringList names = FrameworkRows::StoredClassNames(db);
        EXPECT_EQ(names.size(), 11);
        EXPECT_EQ(names.value(4), QStringLiteral("初^二.1"));
        EXPECT_EQ(TimetableRows::FirstMisfitClass(TimetableRows::ReadAll(db), 7, names), 0);
    }();
}
