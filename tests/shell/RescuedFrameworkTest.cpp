/*
 * Damages a demonstration school's settings, grade table or timetable rows, lets
 * DataFileCheck::Run rescue the file on one scripted yes, then reopens it to check the framework
 * numbers, class names and rows against what was read before the damage. Each case builds its own
 * temporary folder and file, so nothing carries over between cases. The last prompt shown is the
 * report, searched for the texts that say what was reset, rebuilt or assumed. Every case ends in
 * SaveEveryClass, so a rescued file must also take each class's week back through the store.
 */
#include "tests/support/ShellFixtures.h"

#include "platform/core/Prompts.h"
#include "school/formats/GradeKey.h"
#include "school/store/StoredTimetable.h"
#include "school/store/TimetableRows.h"
#include "setup/core/framework/FrameworkRows.h"
#include "shell/core/ShellTexts.h"
#include "shell/core/startup/DataFileCheck.h"
#include "tests/support/TwoDepartmentSchool.h"

#include <QSet>

#include <functional>

#include <gtest/gtest.h>

namespace {

using Folder = DataFolderFixture;

// Every class saved through the store, as the view saves one: its week as loaded, into its rows.
void SaveEveryClass(CDatabase& db)
{
    // The periods of a day are the three framework parts summed; 4 + 3 + 0 gives the 7 rows a
    // class takes in the demonstration school.
    const FrameworkNumbers n = SettingsStore::ReadFramework(db);
    const int periods = n.morning + n.afternoon + n.evening;
    const QStringList names = FrameworkRows::StoredClassNames(db);
    ASSERT_FALSE(names.isEmpty());
    // Loaded with the stored class count and that day length, so a framework that disagrees with
    // the rows shows up here or in the saves below.
    StoredTimetable stored = StoredTimetable::Load(db, int(names.size()), periods);
    for (int ordinal = 1; ordinal <= names.size(); ++ordinal) {
        SCOPED_TRACE(names[ordinal - 1].toStdString());
        // Each class is saved with the week just loaded for it, so only a throw fails the case,
        // not any change of data.
        EXPECT_NO_THROW(stored.SaveClass(db, ordinal, stored.classWeek(ordinal), names));
    }
}

} // namespace

TEST(RescuedFramework, NumbersOutOfRangeOrLostTakeThePeriodsTheRowsShowAndEveryClassSaves)
{
    struct Case {
        const char* name;
        const char* sql;
        int morning, afternoon, evening;
        bool rowsKept;  // else the rows showed nothing and were rebuilt blank
    };
    // The demonstration school has 4 + 3 periods a day, 11 classes and 77 rows, each class's
    // name in the memo of its first row.
    const Case cases[] = {
        {"afternoon 7", "UPDATE GridState SET Num = 7 WHERE id = 2", 4, 3, 0, true},
        {"periods 0-0-0", "UPDATE GridState SET Num = 0 WHERE id <= 3", 4, 3, 0, true},
        {"too many a day", "UPDATE GridState SET Num = 8 WHERE id = 1; UPDATE GridState SET Num = 6 WHERE id = 2;"
                           "UPDATE GridState SET Num = 5 WHERE id = 3", 4, 3, 0, true},
        {"no settings rows", "DELETE FROM GridState", 4, 3, 0, true},
        {"no settings table", "DROP TABLE GridState", 4, 3, 0, true},
        // The rows made up for the lost ones hold 0: no afternoon of the school's.
        {"only the first settings row", "DELETE FROM GridState WHERE id > 1", 4, 3, 0, true},
        {"the first two settings rows", "DELETE FROM GridState WHERE id > 2", 4, 3, 0, true},
        {"text afternoon", "UPDATE GridState SET Num = 'abc' WHERE id = 2", 4, 3, 0, true},
        {"morning 99", "UPDATE GridState SET Num = 99 WHERE id = 1", 4, 3, 0, true},
        {"morning 65540", "UPDATE GridState SET Num = 65540 WHERE id = 1", 4, 3, 0, true},
        {"morning 70000", "UPDATE GridState SET Num = 70000 WHERE id = 1", 4, 3, 0, true},
        {"afternoon -65533", "UPDATE GridState SET Num = -65533 WHERE id = 2", 4, 3, 0, true},
        {"only the row count shows them", "UPDATE GridState SET Num = 0 WHERE id <= 3; UPDATE Wendrix SET Memo = ''",
         4, 3, 0, true},
        {"the rows show nothing", "UPDATE GridState SET Num = 0 WHERE id <= 3; UPDATE Wendrix SET Memo = '';"
                                  "DELETE FROM Wendrix WHERE id = 77", 4, 2, 0, false},
    };
    // Each case runs in a lambda called at once, so a failing ASSERT returns from that case alone
    // and the next one still runs.
    for (const Case& c : cases) [&] {
        SCOPED_TRACE(c.name);
        Folder f;
        ASSERT_TRUE(MakeDemoFile(f.db()));
        const QList<TimetableRow> before = [&] {
            CDatabase db;
            db.Open(f.db());
            return TimetableRows::ReadAll(db);
        }();
        // The rows as written, read before the damage, are what the rescued rows are compared
        // with.
        ASSERT_EQ(before.size(), 77);
        ExecOnFile(f.db(), QString::fromUtf8(c.sql));
        ScriptedPrompts prompts;
        // One yes, the answer to the question that offers the rescue.
        prompts.answers << true;
        ASSERT_EQ(DataFileCheck::Run(f.dir.path(), prompts), DataFileCheck::Result::Rescued)
            << prompts.shown.value(prompts.shown.size() - 2).text.toStdString();
        CDatabase db;
        db.Open(f.db());
        const FrameworkNumbers n = SettingsStore::ReadFramework(db);
        // In all but the last case the rows still show 7 periods a day, so the rescue sets 4, 3
        // and 0 whatever the damage left in GridState.
        EXPECT_EQ((QList<int>{n.morning, n.afternoon, n.evening}), (QList<int>{c.morning, c.afternoon, c.evening}));
        const QList<TimetableRow> after = TimetableRows::ReadAll(db);
        for (qsizetype i = 0; i < after.size(); ++i)
            EXPECT_EQ(after[i].day, c.rowsKept ? before.value(i).day : TimetableRow{}.day) << "row " << i;
        const QString report = prompts.shown.last().text;
        // Only the first 12 characters of the reset text are sought, so the rest of that text is
        // not matched here.
        EXPECT_TRUE(report.contains(ShellTexts::FrameworkReset.left(12))) << report.toStdString();
        // The report names 7 periods taken from the rows exactly when the rows were kept, and says
        // the rows were not kept otherwise.
        EXPECT_EQ(report.contains(ShellTexts::FrameworkFromRows.arg(7)), c.rowsKept) << report.toStdString();
        EXPECT_EQ(report.contains(ShellTexts::RescueRowsNotKept), !c.rowsKept) << report.toStdString();
        SaveEveryClass(db);
    }();
}

TEST(RescuedFramework, LostGradesAreBuiltBackFromTheClassNamesOfTheRowsAndEveryClassSaves)
{
    struct Case {
        const char* name;
        std::function<void(const QString&)> damage;
        QString note; // in the report
    };
    // The rebuilt grades as the report lists them, joined with the ideographic comma: 4, 4 and 3
    // classes, the 11 of the demonstration school.
    const QString rebuilt = ShellTexts::GradesRebuilt.arg(QStringList{ShellTexts::GradeRebuiltItem.arg(QStringLiteral("初^一")).arg(4),
                                                                      ShellTexts::GradeRebuiltItem.arg(QStringLiteral("初^二")).arg(4),
                                                                      ShellTexts::GradeRebuiltItem.arg(QStringLiteral("初^三")).arg(3)}
                                                              .join(QStringLiteral("、")));
    const Case cases[] = {
        {"no grade table", [](const QString& p) { ExecOnFile(p, QStringLiteral("DROP TABLE GradeSet")); }, rebuilt},
        {"the grade table's page unreadable", [](const QString& p) { DamagePageOf(p, QStringLiteral("GradeSet")); }, rebuilt},
        {"a first class row lost with its grade table",
         [](const QString& p) {
             // Blanking the memo of 初^二.1 takes away the name in that class's first row, yet the
             // expected report is the same full rebuild.
             ExecOnFile(p, QStringLiteral("DROP TABLE GradeSet; UPDATE Wendrix SET Memo = '' WHERE Memo = '初^二.1'"));
         },
         rebuilt},
        {"a class count beyond 99",
         [](const QString& p) {
             // ClassRoom is dropped as well; the report must give the count read, 30000, together
             // with 4.
             ExecOnFile(p, QStringLiteral("UPDATE GradeSet SET ClassNum = 30000 WHERE GradeName = '初^二'; DROP TABLE ClassRoom"));
         },
         ShellTexts::GradeCountsMended.arg(ShellTexts::GradeCountItem.arg(QStringLiteral("初^二"), QStringLiteral("30000")).arg(4))},
    };
    for (const Case& c : cases) [&] {
        SCOPED_TRACE(c.name);
        Folder f;
        ASSERT_TRUE(MakeDemoFile(f.db()));
        const QStringList names = [&] {
            CDatabase db;
            db.Open(f.db());
            return FrameworkRows::StoredClassNames(db);
        }();
        // 11 names before the damage; the rescued file must list the same ones in the same order.
        ASSERT_EQ(names.size(), 11);
        c.damage(f.db());
        ScriptedPrompts prompts;
        prompts.answers << true;
        ASSERT_EQ(DataFileCheck::Run(f.dir.path(), prompts), DataFileCheck::Result::Rescued);
        EXPECT_TRUE(prompts.shown.last().text.contains(c.note)) << prompts.shown.last().text.toStdString();
        CDatabase db;
        db.Open(f.db());
        EXPECT_EQ(FrameworkRows::StoredClassNames(db), names);
        SaveEveryClass(db);
    }();
}

TEST(RescuedFramework, GradesThatTheRowsDoNotNameEitherAreReportedLost)
{
    Folder f;
    ASSERT_TRUE(MakeDemoFile(f.db()));
    // With no grade table and no name left in any row, nothing remains to rebuild grades from.
    ExecOnFile(f.db(), QStringLiteral("DROP TABLE GradeSet; UPDATE Wendrix SET Memo = ''"));
    ScriptedPrompts prompts;
    prompts.answers << true;
    ASSERT_EQ(DataFileCheck::Run(f.dir.path(), prompts), DataFileCheck::Result::Rescued);
    EXPECT_TRUE(prompts.shown.last().text.contains(ShellTexts::GradesLost)) << prompts.shown.last().text.toStdString();
    CDatabase db;
    db.Open(f.db());
    // No class names are stored after the rescue.
    EXPECT_TRUE(FrameworkRows::StoredClassNames(db).isEmpty());
    // The lessons stay in the rows for the grades set up again.
    EXPECT_EQ(TimetableRows::Count(db), 77);
}

TEST(RescuedFramework, ClassesWhoseFirstRowsWereLostWithTheGradeTableKeepTheirPlacesAndTheReportSaysWhatWasAssumed)
{
    // The key the rescue gives a grade it cannot name: department 初 with the first unnamed-grade
    // name.
    const QString unnamed = GradeKey(QStringLiteral("初"), ShellTexts::UnnamedGradeName.arg(1)).ToString();
    const QString one = QStringLiteral("初^一"), two = QStringLiteral("初^二"), three = QStringLiteral("初^三");
    // The grades twodept::Double adds to the file, expected after the first department's in the
    // rebuilt list.
    const QList<GradeCount> senior{{QStringLiteral("高^一"), 4}, {QStringLiteral("高^二"), 4}, {QStringLiteral("高^三"), 3}};
    struct Case {
        const char* name;
        bool twoDepartments;
        const char* sql;
        QList<GradeCount> grades;
        QString assumed; // in the report
    };
    // 7 periods a day; 初^一.1 to .3 are rows 1 to 21, 初^一.4 rows 22 to 28, 初^二.1 rows 29 to 35.
    const Case cases[] = {
        {"rows 1-26", false, "DROP TABLE GradeSet; DELETE FROM Wendrix WHERE id <= 26", {{unnamed, 4}, {two, 4}, {three, 3}},
         ShellTexts::UnnamedGradeKept.arg(1).arg(28).arg(4).arg(unnamed)},
        {"the first rows of 初^一.4 and 初^二.1", false, "DROP TABLE GradeSet; DELETE FROM Wendrix WHERE id BETWEEN 22 AND 35",
         {{one, 4}, {two, 4}, {three, 3}}, ShellTexts::UnnamedClassesKept.arg(22).arg(28).arg(QStringLiteral("初^一.4"))},
        {"two departments, rows 1-26", true, "DROP TABLE GradeSet; DELETE FROM Wendrix WHERE id <= 26",
         QList<GradeCount>{{unnamed, 4}, {two, 4}, {three, 3}} + senior, ShellTexts::UnnamedGradeKept.arg(1).arg(28).arg(4).arg(unnamed)},
    };
    for (const Case& c : cases) [&] {
        SCOPED_TRACE(c.name);
        Folder f;
        ASSERT_TRUE(MakeDemoFile(f.db()));
        QList<TimetableRow> before;
        {
            CDatabase db;
            db.Open(f.db());
            if (c.twoDepartments)
                twodept::Double(db);
            before = TimetableRows::ReadAll(db);
        }
        // Every case drops GradeSet, so the grades can come from the names in the surviving rows
        // alone.
        ExecOnFile(f.db(), QString::fromUtf8(c.sql));
        // Zero-based indexes of the rows the damage deleted; only these may come back blank.
        QSet<int> lost;
        {
            CDatabase db;
            db.Open(f.db());
            // The ids are read after the damage but before the rescue, which makes the deleted
            // rows up again.
            const QList<qint64> ids = TimetableRows::Ids(db);
            for (int id = 1; id <= before.size(); ++id)
                if (!ids.contains(id))
                    lost.insert(id - 1);
        }
        ScriptedPrompts prompts;
        prompts.answers << true;
        ASSERT_EQ(DataFileCheck::Run(f.dir.path(), prompts), DataFileCheck::Result::Rescued);
        const QString report = prompts.shown.last().text;
        QStringList items;
        for (const GradeCount& g : c.grades)
            items << ShellTexts::GradeRebuiltItem.arg(g.key).arg(g.classes);
        // The report must list each grade of the case with its class count, in the order of
        // c.grades.
        EXPECT_TRUE(report.contains(ShellTexts::GradesRebuilt.arg(items.join(QStringLiteral("、"))))) << report.toStdString();
        EXPECT_TRUE(report.contains(c.assumed)) << report.toStdString();

        CDatabase db;
        db.Open(f.db());
        const QStringList names = FrameworkRows::StoredClassNames(db);
        // The stored names are those the expected grades give, so an unnamed grade keeps its place
        // among the named ones.
        EXPECT_EQ(names, FrameworkRows::ClassNames(c.grades));
        const FrameworkNumbers n = SettingsStore::ReadFramework(db);
        ASSERT_EQ(n.morning + n.afternoon + n.evening, 7);
        // Every lesson read stands where it stood, every class's first row names it, and every
        // class has rows of its own to be saved into.
        const QList<TimetableRow> after = TimetableRows::ReadAll(db);
        // The made-up rows bring the count back to what it was before the damage.
        ASSERT_EQ(after.size(), before.size());
        for (qsizetype i = 0; i < after.size(); ++i) {
            EXPECT_EQ(after[i].day, lost.contains(int(i)) ? TimetableRow{}.day : before[i].day) << "row " << i + 1;
            // Row i + 1 names a class only when i is a multiple of 7, and then names entry i / 7
            // of the stored names; row 22, i = 21, names the fourth.
            EXPECT_EQ(after[i].memo, i % 7 == 0 ? names.value(i / 7) : QString()) << "row " << i + 1;
        }
        EXPECT_EQ(TimetableRows::FirstMisfitClass(after, 7, names), 0);
        SaveEveryClass(db);
    }();
}
