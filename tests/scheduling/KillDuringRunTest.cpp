#include "tests/support/KillChild.h"
#include "tests/support/RealisticSchool.h"
#include "tests/support/TempDatabase.h"

#include <gtest/gtest.h>

namespace {

// The school the child schedules (realistic::Make({2, 3, false, seed})); this seed completes.
constexpr uint32_t Seed = 3;

ChildResult RunChild(const QString& dbPath, const QString& killPoint)
{
    return RunChild(QStringLiteral(KB_KILL_CHILD), {dbPath, QString::number(Seed), killPoint});
}

QList<DbRow> DumpRows(const QString& path)
{
    return DumpTable(path, QStringLiteral("Wendrix"));
}

// A school file with the rows of every class, blank weeks and the memos of an earlier naming
// that a completed run replaces, plus one row past the classes that the run never touches.
class KillDuringRun : public ::testing::Test {
protected:
    void SetUp() override
    {
        const realistic::School rs = realistic::Make({2, 3, false, Seed});
        rows = rs.school.classCount() * rs.school.frame.periods();
        DbTransaction tx(file.db);
        for (int i = 0; i < rows; ++i)
            file.db.Execute(QStringLiteral("INSERT INTO Wendrix (Memo) VALUES (?)"),
                            {QStringLiteral("旧名%1").arg(i)});
        file.db.Execute(QStringLiteral("INSERT INTO Wendrix (Monday, Memo) VALUES ('语文_旧师', '表外')"));
        tx.commit();
        file.db.Close();
        before = DumpRows(file.path());
        ASSERT_EQ(before.size(), rows + 1);
    }

    TempDatabase file;
    int rows = 0;
    QList<DbRow> before;
};

TEST_F(KillDuringRun, AKillAnywhereInTheSaveLeavesTheRowsAsTheyWere)
{
    const QStringList killPoints = {QStringLiteral("1"), QString::number(rows / 2), QString::number(rows),
                                    QStringLiteral("commit")};
    for (const QString& point : killPoints) {
        SCOPED_TRACE(point.toStdString());
        const ChildResult r = RunChild(file.path(), point);
        ASSERT_EQ(r.status, QProcess::CrashExit) << "the child was not killed: exit " << r.code << " "
                                                 << r.errors.toStdString();
        EXPECT_EQ(IntegrityCheck(file.path()), QStringLiteral("ok"));
        EXPECT_EQ(DumpRows(file.path()), before);
    }
}

TEST_F(KillDuringRun, ARunThatIsNotKilledSavesEveryClass)
{
    const ChildResult r = RunChild(file.path(), QStringLiteral("none"));
    ASSERT_EQ(r.status, QProcess::NormalExit);
    ASSERT_EQ(r.code, 0) << r.errors.toStdString();
    EXPECT_EQ(IntegrityCheck(file.path()), QStringLiteral("ok"));
    const QList<DbRow> after = DumpRows(file.path());
    ASSERT_EQ(after.size(), before.size());
    // Every row of the classes holds a week now; the row past them is as it was.
    for (int i = 0; i < rows; ++i)
        EXPECT_NE(after[i], before[i]) << "row " << i;
    EXPECT_EQ(after.last(), before.last());
    EXPECT_EQ(after[0].value(8).toString(), QStringLiteral("高^1.1"));
}

} // namespace
