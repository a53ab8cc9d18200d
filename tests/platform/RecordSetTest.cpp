/*
 * Runs record sets and SettingsStore against a TempDatabase. The tests cover the fresh schema and
 * its nine settings rows, round trips of long texts and nulls, and cursor movement after inserts
 * and deletes. They also compare Table cursors with read-only Snapshot cursors, check the 16-bit
 * wrap of Num, and confirm that a settings save is all or nothing. The CDatabase tests check that
 * CommittedWrites counts only what reached the file. They also check that the connection leaves
 * every transaction after a refused commit or one that SQLite ended itself.
 */
#include "school/store/RecordSets.h"
#include "school/store/SettingsRows.h"
#include "platform/core/DbErrorText.h"
#include "tests/support/TempDatabase.h"

#include <gtest/gtest.h>

#include <functional>

namespace {

// Each call opens its own table cursor and appends one row through AddNew and Update.
void addRoom(CDatabase& db, const QString& no)
{
    CClassRoomSet set(&db);
    set.Open();
    set.AddNew();
    set.m_ClassRoomNo = no;
    set.Update();
}

// Reads every ClassRoomNo in cursor order through a Snapshot, so the result is not affected by
// later writes.
QStringList rooms(CDatabase& db)
{
    CClassRoomSet set(&db);
    set.Open(CRecordSet::Snapshot);
    QStringList out;
    for (; !set.IsEOF(); set.MoveNext())
        out << set.m_ClassRoomNo;
    return out;
}

} // namespace

TEST(RecordSet, NewDatabaseHasTablesInExchangeOrderAndNineSettingsRows)
{
    TempDatabase t;
    EXPECT_TRUE(Schema::MissingTables(t.db).isEmpty());
    const auto cols = t.db.Query(QStringLiteral("PRAGMA table_info(TeacherPlan)"));
    QStringList names;
    for (const auto& c : cols)
        names << c.value(1).toString();
    EXPECT_EQ(names, (QStringList{"id", "TeacherName", "WeekPlan", "DisablePos", "Manager", "WantTogether", "Email", "Phone", "Memo"}));
    CGridStateSet g(&t.db);
    g.Open();
    EXPECT_EQ(g.GetRecordCount(), 9);
}

TEST(RecordSet, LongTextsEmptyTextsAndNullsExchangeWhole)
{
    TempDatabase t;
    // 1000 copies of one character plus a tail, to show that nothing is cut off on the way in or
    // out.
    const QString longText = QString(1000, QChar(0x8BED)) + QStringLiteral("_5=张三");
    {
        CTeacherPlanSet set(&t.db);
        set.Open();
        set.AddNew();
        set.m_TeacherName = QStringLiteral("李四");
        set.m_WeekPlan = longText;
        set.m_WantTogether = true;
        set.Update();
    }
    t.db.Execute(QStringLiteral("INSERT INTO TeacherPlan (TeacherName) VALUES (?)"), {QStringLiteral("王五")});
    CTeacherPlanSet set(&t.db);
    set.Open(CRecordSet::Snapshot);
    EXPECT_EQ(set.m_WeekPlan, longText);
    EXPECT_TRUE(set.m_WantTogether);
    EXPECT_EQ(set.m_Email, QString());
    set.MoveNext();
    EXPECT_EQ(set.m_TeacherName, QStringLiteral("王五"));
    EXPECT_EQ(set.m_Memo, QString());
}

TEST(RecordSet, NullWrittenByHandReadsAsEmpty)
{
    // With false, the file has no schema; the table below is made by hand, so only this test's
    // rows exist.
    TempDatabase t(false);
    t.db.Execute(QStringLiteral("CREATE TABLE ClassRoom (id INTEGER PRIMARY KEY, ClassRoomNo TEXT, RoomMaster TEXT, RoomMem TEXT)"));
    t.db.Execute(QStringLiteral("INSERT INTO ClassRoom (ClassRoomNo) VALUES (NULL)"));
    CClassRoomSet set(&t.db);
    set.Open();
    EXPECT_TRUE(set.m_ClassRoomNo.isEmpty());
}

TEST(RecordSet, TableOrderAfterInsertAndDelete)
{
    TempDatabase t;
    for (const char* n : {"A", "B", "C"})
        addRoom(t.db, QString::fromLatin1(n));
    {
        CClassRoomSet set(&t.db);
        set.Open();
        set.MoveNext();
        ASSERT_EQ(set.m_ClassRoomNo, "B");
        // The cursor stays on the deleted row, so Edit refuses it. MoveNext then lands on C, not
        // past it.
        set.Delete();
        EXPECT_THROW(set.Edit(), DbError);
        set.MoveNext();
        EXPECT_EQ(set.m_ClassRoomNo, "C");
    }
    addRoom(t.db, QStringLiteral("D"));
    // D is appended after the gap that B left.
    EXPECT_EQ(rooms(t.db), (QStringList{"A", "C", "D"}));

    CClassRoomSet set(&t.db);
    set.Open();
    set.MoveFirst();
    // Move is relative to the current row: from A, two steps reach D, and three steps run past the
    // end to EOF.
    set.Move(2);
    EXPECT_EQ(set.m_ClassRoomNo, "D");
    set.MoveFirst();
    set.Move(3);
    EXPECT_TRUE(set.IsEOF());
    EXPECT_THROW(set.Edit(), DbError);
    EXPECT_EQ(set.GetRecordCount(), 3);
}

TEST(RecordSet, AddNewKeepsCurrentRowAndEditWithoutUpdateChangesNothing)
{
    TempDatabase t;
    addRoom(t.db, QStringLiteral("A"));
    CClassRoomSet set(&t.db);
    set.Open();
    set.AddNew();
    set.m_ClassRoomNo = QStringLiteral("B");
    set.Update();
    // After Update of an added row, the cursor is back on the row it held before AddNew.
    EXPECT_EQ(set.m_ClassRoomNo, "A");
    EXPECT_EQ(set.GetRecordCount(), 2);

    set.MoveFirst();
    set.Edit();
    set.m_ClassRoomNo = QStringLiteral("changed");
    // Moving away from an edited row without Update discards the change, so "changed" never
    // reaches the file.
    set.MoveNext();
    EXPECT_EQ(rooms(t.db), (QStringList{"A", "B"}));
}

TEST(RecordSet, TableCursorSeesRowsAppendedElsewhereAfterMoveFirst)
{
    TempDatabase t;
    addRoom(t.db, QStringLiteral("A"));
    CClassRoomSet longLived(&t.db);
    longLived.Open();
    addRoom(t.db, QStringLiteral("B"));
    longLived.MoveFirst();
    // The table cursor was opened before B existed, yet MoveFirst rereads and counts both rows.
    EXPECT_EQ(longLived.GetRecordCount(), 2);

    CClassRoomSet snapshot(&t.db);
    snapshot.Open(CRecordSet::Snapshot);
    addRoom(t.db, QStringLiteral("C"));
    snapshot.MoveFirst();
    // The snapshot keeps its two rows after C is added and refuses Edit.
    EXPECT_EQ(snapshot.GetRecordCount(), 2);
    EXPECT_THROW(snapshot.Edit(), DbError);
}

TEST(RecordSet, SixteenBitNumbersAreStoredAsLowBitsAndReadSignExtended)
{
    TempDatabase t;
    CGridStateSet set(&t.db);
    set.Open();
    set.Edit();
    // qint16(40000) is already 40000 − 65536 = -25536 before it is stored.
    set.m_Num = qint16(40000);
    set.Update();
    set.MoveFirst();
    EXPECT_EQ(set.m_Num, -25536);
    // Raw 65535 goes past the 16-bit type, and reading it back gives 65535 − 65536 = -1.
    t.db.Execute(QStringLiteral("UPDATE GridState SET Num = 65535 WHERE id = 2"));
    set.MoveNext();
    EXPECT_EQ(set.m_Num, -1);
}

TEST(RecordSet, MissingTableIsAnError)
{
    TempDatabase t(false);
    CGradeSet set(&t.db);
    EXPECT_THROW(set.Open(), DbError);
}

TEST(SettingsRows, SavingFrameworkNumbersLeavesEverythingElseOfTheNineRows)
{
    TempDatabase t;
    // Fills all nine rows with Num 101 to 109 and Col2 文1 to 文9, so any row or text the save
    // touches shows up.
    for (int i = 1; i <= 9; ++i)
        t.db.Execute(QStringLiteral("UPDATE GridState SET Num = ?, Col2 = ? WHERE id = ?"), {100 + i, QStringLiteral("文%1").arg(i), i});
    // Seven numbers cover rows 1 to 7, so rows 8 and 9 must keep 108 and 109.
    FrameworkNumbers n{4, 3, 2, 1, 3, 12, 1};
    SettingsStore::SaveFrameworkNumbers(t.db, n);
    const SettingsRows r = SettingsStore::Read(t.db);
    const int expected[9] = {4, 3, 2, 1, 3, 12, 1, 108, 109};
    for (int i = 0; i < 9; ++i) {
        EXPECT_EQ(r.num[i], expected[i]) << i;
        EXPECT_EQ(r.col2[i], QStringLiteral("文%1").arg(i + 1));
    }
}

TEST(SettingsRows, SavingReplacesAStoredNumberThatReadsWrappedAsItsNewValue)
{
    TempDatabase t;
    // 65540 = 65536 + 4 reads as 4, so the save must still write the row even though the new value
    // reads the same.
    t.db.Execute(QStringLiteral("UPDATE GridState SET Num = 65540 WHERE id = 1"));
    ASSERT_EQ(SettingsStore::ReadFramework(t.db).morning, 4);
    SettingsStore::SaveFrameworkNumbers(t.db, FrameworkNumbers{4, 3, 0, 0, 0, 0, 0});
    EXPECT_EQ(t.db.Query(QStringLiteral("SELECT Num FROM GridState WHERE id = 1")).value(0).value(0).toLongLong(), 4);
}

TEST(SettingsRows, ShortSettingsTableWritesNothing)
{
    TempDatabase t;
    // Only five rows remain where the save needs seven; it throws, and none of the five rows
    // change from 0.
    t.db.Execute(QStringLiteral("DELETE FROM GridState WHERE id > 5"));
    EXPECT_THROW(SettingsStore::SaveFrameworkNumbers(t.db, FrameworkNumbers{4, 3, 2, 1, 3, 12, 1}), DbError);
    const auto rows = t.db.Query(QStringLiteral("SELECT Num FROM GridState ORDER BY id"));
    for (const auto& r : rows) {
        EXPECT_EQ(r.value(0).toInt(), 0);
    }
}

TEST(SettingsRows, FailureInTheMiddleOfASaveRollsBackEveryRow)
{
    TempDatabase t;
    int writes = 0;
    // Throws on the fourth UPDATE, after three rows are written; all three must be rolled back.
    t.db.setWriteHook([&](const QString& sql) {
        if (sql.startsWith(QLatin1String("UPDATE")) && ++writes == 4)
            throw DbError(QStringLiteral("injected"));
    });
    EXPECT_THROW(SettingsStore::SaveFrameworkNumbers(t.db, FrameworkNumbers{4, 3, 2, 1, 3, 12, 1}), DbError);
    t.db.setWriteHook({});
    EXPECT_EQ(t.db.transactionDepth(), 0);
    EXPECT_EQ(SettingsStore::Read(t.db).num[0], 0);
}

TEST(SettingsRows, TextOfRowSixIsReachedByPosition)
{
    TempDatabase t;
    // DemoMarkerRow is row six, which is index 5 in col2. Row 10 is past the nine rows and throws.
    SettingsStore::WriteText(t.db, SettingsStore::DemoMarkerRow, QStringLiteral("1"));
    EXPECT_EQ(SettingsStore::Read(t.db).col2[5], "1");
    EXPECT_THROW(SettingsStore::WriteText(t.db, 10, QString()), DbError);
}

TEST(Database, MissingFileIsNeverCreated)
{
    QTemporaryDir dir;
    CDatabase db;
    const QString path = dir.filePath(QStringLiteral("Voveze20.mdb"));
    // Open, unlike Create, fails on a path that does not exist.
    EXPECT_THROW(db.Open(path), DbError);
    EXPECT_FALSE(QFile::exists(path));
}

// "Changed in this run" reads this count: only what reached the file, on any table, counts once
// per statement or outermost transaction, and nothing rolled back or changing no row counts.
TEST(Database, CommittedWritesCountWhatReachedTheFile)
{
    TempDatabase t;
    const auto update = [&](const char* sql) { t.db.Execute(QString::fromLatin1(sql)); };
    const struct {
        const char* name;
        std::function<void()> steps;
        quint64 counted;
    } cases[] = {
        {"a statement alone", [&] { update("UPDATE GridState SET Num = 4 WHERE id = 1"); }, 1},
        {"a statement that changes no row", [&] { update("UPDATE GridState SET Num = 4 WHERE id = 99"); }, 0},
        {"a transaction of two tables", [&] {
             DbTransaction tx(t.db);
             update("UPDATE GridState SET Num = 5 WHERE id = 1");
             update("INSERT INTO ClassRoom (ClassRoomNo) VALUES ('101')");
             // Two statements on two tables inside one outermost transaction count as a single
             // write.
             tx.commit();
         }, 1},
        {"a rolled-back transaction", [&] {
             // The transaction is destroyed without commit, so its update is rolled back.
             DbTransaction tx(t.db);
             update("UPDATE GridState SET Num = 6 WHERE id = 1");
         }, 0},
        {"a rolled-back level inside a committed one", [&] {
             DbTransaction outer(t.db);
             {
                 DbTransaction inner(t.db);
                 update("UPDATE GridState SET Num = 7 WHERE id = 1");
             }
             // The inner level ended without commit, which undid its update even though the outer
             // level commits.
             outer.commit();
         }, 0},
        {"a committed level rolled back with the outer one", [&] {
             DbTransaction outer(t.db);
             DbTransaction inner(t.db);
             update("UPDATE GridState SET Num = 8 WHERE id = 1");
             // The inner commit counts for nothing on its own, because the outer level is
             // destroyed without commit.
             inner.commit();
         }, 0},
    };
    for (const auto& c : cases) {
        // All cases share one file, so each case is measured as a difference in the count.
        const quint64 before = t.db.CommittedWrites();
        c.steps();
        EXPECT_EQ(t.db.CommittedWrites() - before, c.counted) << c.name;
        EXPECT_EQ(t.db.transactionDepth(), 0) << c.name;
    }
}

// A commit refused while another program reads the file writes nothing, counts nothing, and
// leaves the connection out of any transaction: the next statement reaches the file.
TEST(Database, ACommitRefusedLeavesNoTransactionOpen)
{
    TempDatabase t;
    CDatabase reader;
    reader.Open(t.path());
    const quint64 before = t.db.CommittedWrites();
    {
        DbTransaction reading(reader);
        // The reader's open transaction holds a read on the file while the writer tries to commit.
        reader.Query(QStringLiteral("SELECT count(*) FROM GridState"));
        DbTransaction tx(t.db);
        t.db.Execute(QStringLiteral("UPDATE GridState SET Num = 4 WHERE id = 1"));
        EXPECT_THROW(tx.commit(), DbError);
    }
    EXPECT_EQ(t.db.CommittedWrites(), before);
    t.db.Execute(QStringLiteral("UPDATE GridState SET Num = 5 WHERE id = 2"));
    // Row 1 is still 0 because the refused update never landed. Row 2 being 5, as the other
    // connection sees it, shows the next statement committed.
    EXPECT_EQ(reader.Query(QStringLiteral("SELECT Num FROM GridState WHERE id IN (1, 2) ORDER BY id")),
              (QList<DbRow>{{qlonglong(0)}, {qlonglong(5)}}));
}

// A full disk in the middle of a transaction: SQLite may end the transaction by itself. Then no
// later statement of it runs (each would commit alone), its commit says it failed, and the next
// transaction is whole again.
TEST(Database, ATransactionSQLiteEndedCommitsNothingOfItsRest)
{
    TempDatabase t;
    const qint64 pages = t.db.Query(QStringLiteral("PRAGMA page_count")).value(0).value(0).toLongLong();
    // A one-page cache makes pages spill to the file. A limit of two pages above the current size
    // makes the inserts run out of room.
    t.db.Query(QStringLiteral("PRAGMA cache_size = 1"));
    t.db.Query(QStringLiteral("PRAGMA max_page_count = %1").arg(pages + 2));
    const quint64 committed = t.db.CommittedWrites();
    const quint64 failed = t.db.FailedWrites();
    const QString big(3000, QChar(0x5907));
    bool lost = false;
    {
        DbTransaction outer(t.db);
        t.db.Execute(QStringLiteral("UPDATE GridState SET Num = 4 WHERE id = 1"));
        try {
            DbTransaction tx(t.db);
            for (int i = 0; i < 200; ++i)
                t.db.Execute(QStringLiteral("INSERT INTO ClassRoom (ClassRoomNo, RoomMem) VALUES (?, ?)"), {i, big});
            tx.commit();
        } catch (const DbError& e) {
            EXPECT_EQ(e.message(), DbErrorText::DiskFull);
        }
        try {
            // Either this statement or the outer commit reports the lost transaction.
            t.db.Execute(QStringLiteral("UPDATE GridState SET Num = 5 WHERE id = 2"));
            outer.commit();
        } catch (const DbError& e) {
            lost = true;
            EXPECT_EQ(e.message(), DbErrorText::TransactionLost);
        }
    }
    EXPECT_GT(t.db.FailedWrites(), failed);
    EXPECT_EQ(t.db.transactionDepth(), 0);
    EXPECT_EQ(t.db.CommittedWrites(), committed);
    // Nothing of the outer transaction is stored, the statement after the failure included.
    EXPECT_EQ(t.db.Query(QStringLiteral("SELECT Num FROM GridState WHERE id IN (1, 2) ORDER BY id")),
              (QList<DbRow>{{qlonglong(0)}, {qlonglong(0)}}));
    EXPECT_TRUE(lost);
    // Raises the page limit again, so the next transaction has room and must count exactly one
    // write.
    t.db.Query(QStringLiteral("PRAGMA max_page_count = 100000"));
    DbTransaction again(t.db);
    t.db.Execute(QStringLiteral("UPDATE GridState SET Num = 6 WHERE id = 1"));
    again.commit();
    EXPECT_EQ(t.db.CommittedWrites(), committed + 1);
}
