// Settings rows whose values their row cannot hold, as damage leaves them: the rescue makes them
// up as lost rows, counts them in its report and shows none of what they held.
#include "tests/support/ShellFixtures.h"

#include "school/store/FileNames.h"
#include "shell/core/ShellTexts.h"
#include "shell/core/startup/DatabaseRepair.h"
#include "shell/core/startup/RescuedSettings.h"

#include <gtest/gtest.h>

TEST(RescuedSettings, ValuesThatTheirRowCannotHoldAreMadeUpAsALostRowAndCountedInTheReport)
{
    struct Case {
        const char* name;
        const char* sql;
        int row;             // the row made up; 0 none
        const char* garbage; // a text that must not reach the report
    };
    // GridState rows 1 to 9 are damaged one per case; row gives the one the rescue must make up,
    // and garbage, where given, must not show in the report.
    const Case cases[] = {
        {"an afternoon of 7", "UPDATE GridState SET Num = 7 WHERE id = 2", 2, nullptr},
        {"a text afternoon", "UPDATE GridState SET Num = 'abc' WHERE id = 2", 2, "abc"},
        {"a morning of 2.5", "UPDATE GridState SET Num = 2.5 WHERE id = 1", 1, "2.5"},
        {"an evening of -1", "UPDATE GridState SET Num = -1 WHERE id = 3", 3, nullptr},
        {"random bytes", "UPDATE GridState SET Num = X'9c3e51d2a8', Col2 = X'00f1e2' WHERE id = 2", 2, nullptr},
        {"a weekend mode of 4 with random text", "UPDATE GridState SET Num = 4, Col2 = CAST(X'34e1ff07bb' AS TEXT) WHERE id = 4", 4,
         nullptr},
        {"a sound weekend mode with random text", "UPDATE GridState SET Col2 = CAST(X'3107c8fe01' AS TEXT) WHERE id = 4", 4, nullptr},
        {"a password of control characters", "UPDATE GridState SET Col2 = char(7, 27, 3) WHERE id = 1", 1, nullptr},
        {"a school type of 9", "UPDATE GridState SET Num = 9 WHERE id = 5", 5, nullptr},
        {"a class count beyond 16 bits", "UPDATE GridState SET Num = 70000 WHERE id = 6", 6, "70000"},
        {"an adjacent-day switch of 3", "UPDATE GridState SET Num = 3 WHERE id = 7", 7, nullptr},
        {"an unused number beyond 16 bits", "UPDATE GridState SET Num = 40000 WHERE id = 8", 8, "40000"},
        // What the program or a user writes is kept.
        {"a password, a marker and a text of one's own", "UPDATE GridState SET Col2 = 'pbkdf2$1000$c2FsdA==$aGFzaA==' WHERE id = 1;"
                                                        "UPDATE GridState SET Col2 = '200000000' WHERE id = 6;"
                                                        "UPDATE GridState SET Num = -5, Col2 = '备注：初三 2 班' WHERE id = 9",
         0, nullptr},
        {"a plain password with a character beyond the basic plane", "UPDATE GridState SET Col2 = '密码𠀀7046' WHERE id = 1", 0,
         nullptr},
    };
    // A lambda called at once per case, so an ASSERT ends only that case.
    for (const Case& c : cases) [&] {
        SCOPED_TRACE(c.name);
        DataFolderFixture f;
        // The damaged demonstration file sits in the data folder under a damaged-copy name, and
        // the rescue writes a new file at the database path.
        const QString damaged = f.file(FileNames::Database + QStringLiteral(".damaged-1"));
        ASSERT_TRUE(MakeDemoFile(damaged));
        ExecOnFile(damaged, QString::fromUtf8(c.sql));
        const QList<DbRow> before = [&] {
            CDatabase db;
            db.Open(damaged);
            // Read before the rescue to compare the untouched rows and to know what text a damaged
            // row held.
            return db.Query(QStringLiteral("SELECT Num, Col2 FROM GridState ORDER BY id"));
        }();

        const DatabaseRepair::RescueOutcome outcome = DatabaseRepair::RescueInto(damaged, f.db());
        ASSERT_TRUE(outcome.ok) << outcome.error.toStdString();
        // The outcome lists its tables in the order of Schema::RequiredTables, so GridState's
        // result is found by its index there.
        const Rescue::TableResult& settings = outcome.tables[Schema::RequiredTables().indexOf(QStringLiteral("GridState"))];
        const QString report = DatabaseRepair::RescueReport(outcome, QStringLiteral("x"));
        // Exactly one row is counted garbled when a case damages one, none when the values are the
        // program's or a user's own.
        EXPECT_EQ(settings.garbled, c.row > 0 ? 1 : 0);
        if (c.row > 0) {
            // The report states one blank row, with the run naming that row, followed by one
            // garbled row.
            EXPECT_TRUE(report.contains(ShellTexts::RescueTableBlanks.arg(1).arg(ShellTexts::RescueRowRun.arg(c.row))
                                        + ShellTexts::RescueRowsGarbled.arg(1)))
                << report.toStdString();
        }
        if (c.garbage) {
            EXPECT_FALSE(report.contains(QString::fromUtf8(c.garbage))) << report.toStdString();
        }
        // For the cases with row 0, value(-1) returns an empty row, so the text is empty, and the
        // check below is skipped anyway.
        const QString damagedText = before.value(c.row - 1).value(1).toString();
        if (c.row > 0 && !damagedText.isEmpty()) {
            EXPECT_FALSE(report.contains(damagedText)) << report.toStdString();
        }

        CDatabase db;
        db.Open(f.db());
        const QList<DbRow> after = db.Query(QStringLiteral("SELECT Num, Col2 FROM GridState ORDER BY id"));
        // The rescued table holds all 9 settings rows, the made-up one included.
        ASSERT_EQ(after.size(), 9);
        for (int row = 1; row <= 9; ++row) {
            SCOPED_TRACE(row);
            // The framework numbers made up are then set from the rows.
            if (row == c.row) {
                EXPECT_EQ(after[row - 1].value(1), QVariant(QString()));
                // A made-up row past 4 holds 0; rows 1 to 4 are not checked, since their numbers
                // are rebuilt from the timetable rows.
                if (row > 4) {
                    EXPECT_EQ(after[row - 1].value(0), QVariant(qlonglong(0)));
                }
            } else if (row > 4) {
                EXPECT_EQ(after[row - 1], before[row - 1]);
            }
        }
        // The framework made up from the rows where the damage hit its numbers.
        const FrameworkNumbers n = SettingsStore::ReadFramework(db);
        // Whatever row was hit, the framework ends as 4, 3 and 0 periods with weekend mode 0.
        EXPECT_EQ((QList<int>{n.morning, n.afternoon, n.evening, n.weekendMode}), (QList<int>{4, 3, 0, 0}));
    }();
}
