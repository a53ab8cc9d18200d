/*
 * Checks that a CDatabase reusing prepared statements keeps returning correct results. Results
 * must follow schema changes made by this connection or another one. A statement that failed on a
 * constraint or on a wrong number of bindings must run again with good input. A table that has
 * been dropped must be reported by SQLite's error number.
 */
#include "platform/core/DbErrorText.h"
#include "platform/core/Database.h"

#include <QTemporaryDir>

#include <sqlite3.h>

#include <gtest/gtest.h>

// The connection keeps its statements prepared: what they return must follow the schema, and a
// statement that failed must work again.
TEST(StatementCache, KeptStatementsFollowTheSchemaAndRecoverFromErrors)
{
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("a.db"));
    CDatabase db;
    db.Create(path);
    db.Execute(QStringLiteral("CREATE TABLE t (a INTEGER PRIMARY KEY)"));
    db.Execute(QStringLiteral("INSERT INTO t VALUES (?)"), {1});
    const QString all = QStringLiteral("SELECT * FROM t");
    EXPECT_EQ(db.Query(all).value(0).size(), 1);
    db.Execute(QStringLiteral("ALTER TABLE t ADD COLUMN b INTEGER DEFAULT 7"));
    // The same SELECT * text now returns the added column, filled from its default of 7.
    EXPECT_EQ(db.Query(all).value(0), (DbRow{qlonglong(1), qlonglong(7)}));

    CDatabase other;
    other.Open(path);
    EXPECT_EQ(other.Query(all).value(0).size(), 2);
    db.Execute(QStringLiteral("ALTER TABLE t ADD COLUMN c INTEGER DEFAULT 8"));
    // The change made through db shows in other's next read, which returns three columns.
    EXPECT_EQ(other.Query(all).value(0).size(), 3);

    // A duplicate primary key fails; the same SQL text with key 2 must then succeed.
    EXPECT_THROW(db.Execute(QStringLiteral("INSERT INTO t (a) VALUES (?)"), {1}), DbError);
    db.Execute(QStringLiteral("INSERT INTO t (a) VALUES (?)"), {2});
    // Two bindings for one placeholder throw; the call after it, with one binding, works.
    EXPECT_THROW(db.Query(QStringLiteral("SELECT ?"), {1, 2}), DbError);
    EXPECT_EQ(db.Query(QStringLiteral("SELECT ?"), {5}).value(0).value(0).toInt(), 5);
    // Two rows, 1 and 2, show that the failed insert left nothing behind.
    EXPECT_EQ(db.Query(QStringLiteral("SELECT count(*) FROM t")).value(0).value(0).toInt(), 2);

    db.Execute(QStringLiteral("DROP TABLE t"));
    try {
        db.Query(all);
        ADD_FAILURE() << "a dropped table was read";
    } catch (const DbError& e) {
        // Said by SQLite's number: no message names a table.
        EXPECT_EQ(e.message(), DbErrorText::OtherFailure.arg(SQLITE_ERROR)) << e.message().toStdString();
    }
}
