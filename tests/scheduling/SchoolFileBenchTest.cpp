// The benchmark's school-file mode on copies of the demonstration school.

// The test executable does not link the benchmark's support library, so its one source is
// compiled in here.
#include "bench/support/SchoolFileMode.cpp"

#include "platform/core/TextFile.h"
#include "tests/support/TempDatabase.h"

#include <gtest/gtest.h>

#include <QCryptographicHash>
#include <QFile>

namespace {

// Hashes the whole file with SHA-256; a file that cannot be opened gives an empty array.
QByteArray FileHash(const QString& path)
{
    QFile f(path);
    if (!f.open(QIODevice::ReadOnly))
        return {};
    return QCryptographicHash::hash(f.readAll(), QCryptographicHash::Sha256);
}

// Each test starts from a temporary database loaded with the demonstration school. The tests then
// work on its file by path.
class SchoolFileBenchTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        // A failed load stops the test before any run.
        ASSERT_TRUE(LoadDemoSchool(demo.db));
    }
    // Closes the demonstration file after an optional change, so that the mode reads it whole.
    QString Source(const QString& change = QString())
    {
        if (!change.isEmpty())
            demo.db.ExecuteScript(change);
        // The change is written before closing, so the file the run copies already holds it.
        // Nothing here reopens demo.db afterwards.
        demo.db.Close();
        return demo.path();
    }
    RunResult Run(const QString& source, int maxAuto, uint32_t seed)
    {
        // Every run targets the same copy.mdb in the fixture's directory. The hash checks show the
        // source path is only read.
        return RunOnCopy(source, demo.file(QStringLiteral("copy.mdb")), demo.dir.path(), maxAuto, seed);
    }
    int Count(const QString& path, const QString& sql)
    {
        // Opens a connection of its own and returns the first value of the first row, so sql is
        // meant to be a single COUNT query.
        CDatabase db;
        db.Open(path);
        return db.Query(sql).value(0).value(0).toInt();
    }

    TempDatabase demo;
};

} // namespace

TEST_F(SchoolFileBenchTest, RunsOnACopyAndLeavesTheFileAsItWas)
{
    const QString source = Source();
    const QByteArray before = FileHash(source);
    int completeSeeds = 0;
    for (uint32_t seed = 1; seed <= 6; ++seed) {
        const RunResult r = Run(source, 30, seed);
        // The error must be empty before any count is trusted.
        ASSERT_TRUE(r.error.isEmpty()) << r.error.toStdString();
        EXPECT_TRUE(r.questionAnswered);
        // The demonstration school has 11 classes.
        EXPECT_EQ(r.classes, 11);
        EXPECT_GT(r.teachers, 0);
        EXPECT_GT(r.weeklyLessons, 0);
        // Only what a run saved counts, and saved classes pass the check.
        EXPECT_EQ(r.findingLines, 0) << "seed " << seed;
        if (r.complete) {
            ++completeSeeds;
            EXPECT_EQ(r.classesSaved, r.classes);
            EXPECT_EQ(r.placed, r.weeklyLessons);
            EXPECT_EQ(r.firstIncomplete, 0);
        } else {
            // Classes are saved in order up to the first that fails. For example, 4 saved classes
            // mean class 5 was the first incomplete.
            EXPECT_EQ(r.firstIncomplete, r.classesSaved + 1);
            EXPECT_FALSE(r.firstIncompleteName.isEmpty());
            EXPECT_LT(r.placed, r.weeklyLessons);
        }
    }
    EXPECT_GT(completeSeeds, 0);
    // Six runs on copies must leave the source bytes unchanged.
    EXPECT_EQ(FileHash(source), before);
}

TEST_F(SchoolFileBenchTest, FixedLessonsStayThroughTheClearing)
{
    // The demonstration week is full; a lesson with a memo and a unified arrangement are kept,
    // every other lesson of the copy is the run's own.
    const QString source = Source(QStringLiteral(
        "UPDATE Wendrix SET Monday = '班会_王丽华^全校集会' WHERE id = (SELECT MIN(id) FROM Wendrix);"
        "UPDATE Wendrix SET Tuesday = '(校)升旗' WHERE id = (SELECT MIN(id) FROM Wendrix);"));
    // Count reads whatever copy the latest run left.
    const QString copy = demo.file(QStringLiteral("copy.mdb"));
    // Each class takes seven Wendrix rows, one per period, with a column per day.
    const int P = 7;
    int incomplete = 0;
    for (uint32_t seed = 1; seed <= 8; ++seed) {
        // One trial per class; at least one of the eight seeds must end incomplete for the check
        // below to run.
        const RunResult r = Run(source, 1, seed);
        ASSERT_TRUE(r.error.isEmpty()) << r.error.toStdString();
        // Each fixed text must appear exactly once after the run, neither lost nor repeated.
        EXPECT_EQ(Count(copy, QStringLiteral("SELECT COUNT(*) FROM Wendrix WHERE Monday = '班会_王丽华^全校集会'")), 1);
        EXPECT_EQ(Count(copy, QStringLiteral("SELECT COUNT(*) FROM Wendrix WHERE Tuesday = '(校)升旗'")), 1);
        if (r.complete)
            continue;
        // Skipping (firstIncomplete − 1) × 7 rows passes over the saved classes; a first
        // incomplete class 3 starts at the 15th row. The five day columns are joined and both
        // fixed texts removed, and any text left counts as a violation.
        ++incomplete;
        // The classes from the first incomplete one on hold only the fixed lessons: it is left unsaved.
        EXPECT_EQ(Count(copy, QStringLiteral("SELECT COUNT(*) FROM Wendrix WHERE id >= (SELECT MIN(id) FROM Wendrix) + %1 "
                                             "AND REPLACE(REPLACE(Monday || Tuesday || Wednesday || Thursday || Friday, "
                                             "'班会_王丽华^全校集会', ''), '(校)升旗', '') <> ''")
                                  .arg((r.firstIncomplete - 1) * P)),
                  0) << "seed " << seed;
    }
    EXPECT_GT(incomplete, 0);
}

TEST_F(SchoolFileBenchTest, TheSameSeedGivesTheSameRun)
{
    const QString source = Source();
    // For one and for thirty trials, two runs with seed 77 must agree on every reported count.
    for (int maxAuto : {1, 30}) {
        const RunResult a = Run(source, maxAuto, 77);
        const RunResult b = Run(source, maxAuto, 77);
        ASSERT_TRUE(a.error.isEmpty() && b.error.isEmpty());
        EXPECT_EQ(a.complete, b.complete);
        EXPECT_EQ(a.classesSaved, b.classesSaved);
        EXPECT_EQ(a.placed, b.placed);
        EXPECT_EQ(a.incompletePlaced, b.incompletePlaced);
        EXPECT_EQ(a.maxAuto, maxAuto);
    }
    // A request above the cap comes back as MaxAutoCap.
    EXPECT_EQ(Run(source, 5000, 1).maxAuto, Scheduler::MaxAutoCap);
}

TEST_F(SchoolFileBenchTest, AFileItCannotUseGetsAMessageNotACrash)
{
    struct Case {
        const char* what;
        const char* change;
        const char* expected;  // part of the message
    };
    // Each case damages a fresh copy, so the changes never add up, and names a word the error must
    // contain. The "missing rows" case keeps only the first 11 Wendrix rows.
    const Case cases[] = {
        {"missing table", "DROP TABLE CourseSet;", "CourseSet"},
        {"missing rows", "DELETE FROM Wendrix WHERE id > (SELECT MIN(id) + 10 FROM Wendrix);", "rows"},
        {"damaged framework", "UPDATE GridState SET Num = 99 WHERE id = 1;", "framework"},
        {"class without subjects", "UPDATE GradeSet SET GradeMember = '(0)' WHERE id = (SELECT MIN(id) FROM GradeSet);",
         "no subjects"},
        {"unreadable item",
         "UPDATE GradeSet SET GradeMember = REPLACE(GradeMember, '语文_6=', '语文_六=') WHERE id = (SELECT MIN(id) FROM GradeSet);",
         "语文_六"},
    };
    for (const Case& c : cases) {
        TempDatabase fresh;
        ASSERT_TRUE(LoadDemoSchool(fresh.db));
        fresh.db.ExecuteScript(QString::fromUtf8(c.change));
        fresh.db.Close();
        const RunResult r = RunOnCopy(fresh.path(), fresh.file(QStringLiteral("copy.mdb")), fresh.dir.path(), 30, 1);
        EXPECT_TRUE(r.error.contains(QString::fromUtf8(c.expected))) << c.what << ": " << r.error.toStdString();
    }

    // A file of 4096 'x' bytes is not a database at all.
    const QString garbage = demo.file(QStringLiteral("garbage.mdb"));
    {
        // The inner scope closes the file before the run reads it.
        QFile f(garbage);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write(QByteArray(4096, 'x'));
    }
    const RunResult r = Run(garbage, 30, 1);
    EXPECT_FALSE(r.error.isEmpty());
    // The command-line entry reports the same failure as a nonzero exit code.
    EXPECT_NE(RunSchoolFileMode({QStringLiteral("--db"), garbage}), 0);
}

TEST_F(SchoolFileBenchTest, OptionsAndTheKeptCopy)
{
    struct Case {
        QStringList args;
        bool ok;
    };
    // --db is required and needs a value. --runs 0, a non-numeric --max-auto, a negative seed and
    // unknown options are refused. A seed as large as 4294967295 is accepted.
    const Case cases[] = {
        {{"--db", "a.mdb"}, true},
        {{"--db", "a.mdb", "--max-auto", "5", "--seed", "4294967295", "--runs", "3", "--out", "b.mdb"}, true},
        {{}, false},
        {{"--db"}, false},
        {{"--db", "a.mdb", "--runs", "0"}, false},
        {{"--db", "a.mdb", "--max-auto", "x"}, false},
        {{"--db", "a.mdb", "--seed", "-1"}, false},
        {{"--db", "a.mdb", "--fast", "1"}, false},
    };
    for (const Case& c : cases) {
        Options o;
        QString error;
        EXPECT_EQ(ParseOptions(c.args, o, error), c.ok) << c.args.join(' ').toStdString();
        // The error text is filled exactly when parsing fails.
        EXPECT_EQ(error.isEmpty(), c.ok);
    }
    Options o;
    QString error;
    ASSERT_TRUE(ParseOptions({"--db", "a.mdb", "--max-auto", "5", "--seed", "9"}, o, error));
    EXPECT_EQ(o.maxAuto, 5);
    EXPECT_EQ(o.seed, 9u);
    EXPECT_TRUE(o.seedGiven);
    // Without --runs one run is made, and giving --seed sets seedGiven.
    EXPECT_EQ(o.runs, 1);

    const QString source = Source();
    const QByteArray before = FileHash(source);
    const QString out = demo.file(QStringLiteral("scheduled.mdb"));
    // Three seeded runs with --out keep a scheduled copy at out and leave the source unchanged.
    EXPECT_EQ(RunSchoolFileMode({"--db", source, "--seed", "3", "--runs", "3", "--out", out}), 0);
    EXPECT_EQ(FileHash(source), before);
    ASSERT_TRUE(QFile::exists(out));
    EXPECT_GT(Count(out, QStringLiteral("SELECT COUNT(*) FROM Wendrix WHERE Monday <> ''")), 0);
    // An --out naming the source itself is refused, and the source stays as it was.
    EXPECT_NE(RunSchoolFileMode({"--db", source, "--out", source}), 0);
    EXPECT_EQ(FileHash(source), before);
}
