#include "school/store/StoredTimetable.h"
#include "school/store/TimetableRows.h"
#include "tests/support/TempDatabase.h"

#include <gtest/gtest.h>

namespace {

// Four rows (two classes of two periods), Monday holding "r<position>".
struct FourRows {
    TempDatabase temp;
    FourRows()
    {
        for (int i = 0; i < 4; ++i)
            temp.db.Execute(QStringLiteral("INSERT INTO Wendrix (Monday, Memo) VALUES (?, '')"),
                            {QStringLiteral("r%1").arg(i)});
    }
    QString monday(int position) { return TimetableRows::ReadAll(temp.db).at(position).day[0]; }
    // What the file holds, past the mirror.
    QString fileMonday(int position)
    {
        return temp.db.Query(QStringLiteral("SELECT Monday FROM Wendrix ORDER BY id LIMIT 1 OFFSET ?"), {position})
            .value(0).value(0).toString();
    }
};

TEST(TimetableRows, MirrorFollowsEveryWrite)
{
    FourRows f;
    EXPECT_EQ(f.monday(1), QStringLiteral("r1"));
    const QList<qint64> ids = TimetableRows::Ids(f.temp.db);
    ASSERT_EQ(ids.size(), 4);

    TimetableRows::WriteDay(f.temp.db, ids[1], 1, QStringLiteral("a"));
    EXPECT_EQ(f.monday(1), QStringLiteral("a"));
    TimetableRow row;
    row.day[0] = QStringLiteral("b");
    row.memo = QStringLiteral("m");
    ASSERT_TRUE(TimetableRows::WriteRows(f.temp.db, 2, {row, row}));
    EXPECT_EQ(f.monday(3), QStringLiteral("b"));
    EXPECT_EQ(f.fileMonday(3), QStringLiteral("b"));
    // The table ends before the last row: nothing is written.
    EXPECT_FALSE(TimetableRows::WriteRows(f.temp.db, 3, {row, row}));
    EXPECT_FALSE(TimetableRows::WriteRows(f.temp.db, -1, {row}));

    // A write past the row functions (another program part, another connection) is seen too.
    f.temp.db.Execute(QStringLiteral("UPDATE Wendrix SET Monday = 'c' WHERE id = ?"), {ids[0]});
    EXPECT_EQ(f.monday(0), QStringLiteral("c"));
    CDatabase other;
    other.Open(f.temp.path());
    other.Execute(QStringLiteral("UPDATE Wendrix SET Monday = 'd' WHERE id = ?"), {ids[0]});
    other.Close();
    EXPECT_EQ(f.monday(0), QStringLiteral("d"));
}

TEST(TimetableRows, RolledBackWritesLeaveNoTraceInTheMirror)
{
    FourRows f;
    const QList<qint64> ids = TimetableRows::Ids(f.temp.db);
    try {
        DbTransaction tx(f.temp.db);
        TimetableRows::WriteDay(f.temp.db, ids[0], 1, QStringLiteral("lost"));
        EXPECT_EQ(f.monday(0), QStringLiteral("lost"));
        throw DbError(QStringLiteral("fail"));
    } catch (const DbError&) {
    }
    EXPECT_EQ(f.monday(0), QStringLiteral("r0"));

    // A save that fails half way through is rolled back, in the file and in the mirror.
    f.temp.db.setWriteHook([n = 0](const QString&) mutable {
        if (++n == 2)
            throw DbError(QStringLiteral("disk full"));
    });
    StoredTimetable stored = StoredTimetable::Load(f.temp.db, 2, 2);
    WeekCells week;
    week[1][1] = QStringLiteral("x");
    week[2][1] = QStringLiteral("y");
    EXPECT_THROW(stored.SaveClass(f.temp.db, 2, week, {QStringLiteral("初一.1"), QStringLiteral("初一.2")}), DbError);
    f.temp.db.setWriteHook({});
    EXPECT_EQ(f.monday(2), QStringLiteral("r2"));
    EXPECT_EQ(f.fileMonday(2), QStringLiteral("r2"));
    EXPECT_EQ(stored.cell(2, 1, 1).text, QStringLiteral("r2"));

    stored.SaveClass(f.temp.db, 2, week, {QStringLiteral("初一.1"), QStringLiteral("初一.2")});
    EXPECT_EQ(f.monday(3), QStringLiteral("y"));
    EXPECT_EQ(TimetableRows::ReadAll(f.temp.db).at(2).memo, QStringLiteral("初一.2"));
    EXPECT_EQ(stored.cell(2, 2, 1).text, QStringLiteral("y"));
}

TEST(TimetableRows, ReopenedFileIsReadAgain)
{
    FourRows f;
    EXPECT_EQ(f.monday(0), QStringLiteral("r0"));
    f.temp.db.Close();
    {
        CDatabase other;
        other.Open(f.temp.path());
        other.Execute(QStringLiteral("DELETE FROM Wendrix"));
    }
    f.temp.db.Open(f.temp.path());
    EXPECT_EQ(TimetableRows::Count(f.temp.db), 0);
    TimetableRow row;
    EXPECT_FALSE(TimetableRows::ReadAt(f.temp.db, 0, &row));
}

} // namespace

namespace {
QList<TimetableRow> RowsWithMemos(const QStringList& memos)
{
    QList<TimetableRow> rows;
    for (const QString& m : memos) {
        TimetableRow r;
        r.memo = m;
        rows.append(r);
    }
    return rows;
}
} // namespace

// Rows laid out for three periods a day; a class's own rows are those that no other class of the
// framework starts in, and a memo that names no class of it (an earlier naming) is no start.
TEST(TimetableRows, AClassRowsAreThoseNoOtherClassStartsIn)
{
    const QList<TimetableRow> rows = RowsWithMemos({"a.1", "", "", "a.2", "", "旧名", "b.1", "", ""});
    const QStringList names{"a.1", "a.2", "b.1"};
    const QSet<QString> set(names.begin(), names.end());
    struct Case {
        int first, periods;
        const char* name;
        bool fits;
    };
    for (const Case& c : QList<Case>{{0, 3, "a.1", true},
                                     {0, 4, "a.1", false},   // a.2 begins in the fourth row
                                     {3, 3, "a.2", true},    // the earlier naming is no class
                                     {2, 2, "a.2", false},   // its own name in a later row
                                     {6, 3, "b.1", true},
                                     {6, 4, "b.1", false},   // the table ends first
                                     {3, 3, "a.3", false},   // the first row is another class's
                                     {1, 2, "a.1", true},
                                     {-1, 3, "a.1", false}}) {
        EXPECT_EQ(TimetableRows::ClassRowsFit(rows, c.first, c.periods, QString::fromUtf8(c.name), set), c.fits)
            << c.first << " " << c.periods << " " << c.name;
    }
    EXPECT_EQ(TimetableRows::FirstMisfitClass(rows, 3, names), 0);
    EXPECT_EQ(TimetableRows::FirstMisfitClass(rows, 2, names), 2);
    EXPECT_EQ(TimetableRows::FirstMisfitClass(rows, 3, {"a.1", "a.2", "a.3", "b.1"}), 3);
}

// The run's save of a class whose rows another class starts in writes nothing.
TEST(TimetableRows, AClassIsNotSavedIntoTheNextClassRows)
{
    FourRows f;
    const QList<qint64> ids = TimetableRows::Ids(f.temp.db);
    TimetableRow second = TimetableRows::ReadAll(f.temp.db)[1];
    second.memo = QStringLiteral("初一.2");
    TimetableRows::WriteRow(f.temp.db, ids[1], second);   // rows laid out for one period a day
    StoredTimetable stored = StoredTimetable::Load(f.temp.db, 2, 2);
    WeekCells week;
    week[1][1] = QStringLiteral("x");
    week[2][1] = QStringLiteral("y");
    const QStringList names{QStringLiteral("初一.1"), QStringLiteral("初一.2")};
    EXPECT_THROW(stored.SaveClass(f.temp.db, 1, week, names), DbError);
    EXPECT_EQ(f.fileMonday(0), QStringLiteral("r0"));
    EXPECT_EQ(f.fileMonday(1), QStringLiteral("r1"));
    EXPECT_EQ(stored.cell(1, 1, 1).text, QStringLiteral("r0"));
    stored.SaveClass(f.temp.db, 2, week, names);   // its first row names it: its own
    EXPECT_EQ(f.fileMonday(2), QStringLiteral("x"));
}
