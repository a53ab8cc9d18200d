#include "platform/core/Database.h"
#include "platform/core/DbErrorText.h"

#include <QFile>
#include <QTemporaryDir>
#include <sqlite3.h>

#include <gtest/gtest.h>

// Extended codes mean what their primary code means; a code without a text keeps SQLite's words.
TEST(DbErrorText, OneTextForEachKindOfFailure)
{
    const std::pair<int, QString> cases[] = {
        {SQLITE_FULL, DbErrorText::DiskFull},
        {SQLITE_BUSY, DbErrorText::FileBusy},
        {SQLITE_BUSY_SNAPSHOT, DbErrorText::FileBusy},
        {SQLITE_LOCKED_SHAREDCACHE, DbErrorText::FileBusy},
        {SQLITE_READONLY_DBMOVED, DbErrorText::ReadOnly},
        {SQLITE_IOERR_WRITE, DbErrorText::DiskError},
        {SQLITE_IOERR_FSYNC, DbErrorText::DiskError},
        {SQLITE_CANTOPEN, DbErrorText::CannotOpen},
        {SQLITE_CORRUPT, DbErrorText::Damaged},
        {SQLITE_NOTADB, DbErrorText::Damaged},
        {SQLITE_CONSTRAINT_PRIMARYKEY, DbErrorText::OtherFailure.arg(SQLITE_CONSTRAINT_PRIMARYKEY)},
    };
    for (const auto& [code, text] : cases)
        EXPECT_EQ(DbErrorText::ForCode(code), text) << code;
}

// On an open file SQLite opens only the journal beside it, and a file made read-only after it was
// opened fails its writes as a disk error: both are said as a file that cannot be written.
TEST(DbErrorText, AStatementThatCannotWriteTheFileSaysItIsReadOnly)
{
    const struct {
        int code;
        bool fileWritable;
        const QString& text;
    } cases[] = {
        {SQLITE_CANTOPEN, true, DbErrorText::ReadOnly},
        {SQLITE_READONLY_DIRECTORY, true, DbErrorText::ReadOnly},
        {SQLITE_IOERR_WRITE, false, DbErrorText::ReadOnly},
        {SQLITE_IOERR_WRITE, true, DbErrorText::DiskError},
        {SQLITE_FULL, false, DbErrorText::DiskFull},
    };
    for (const auto& c : cases)
        EXPECT_EQ(DbErrorText::ForStatementCode(c.code, c.fileWritable), c.text) << c.code << " " << c.fileWritable;
}

TEST(DbErrorText, AFileThatIsNoDatabaseIsCalledDamaged)
{
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("a.db"));
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write(QByteArray(4096, 'x'));
    file.close();
    CDatabase db;
    try {
        db.Open(path);
        ADD_FAILURE() << "a text file was opened";
    } catch (const DbError& e) {
        EXPECT_TRUE(e.message().contains(path)) << e.message().toStdString();
        EXPECT_TRUE(e.message().contains(DbErrorText::Damaged)) << e.message().toStdString();
        EXPECT_FALSE(e.message().contains(QStringLiteral("PRAGMA"))) << e.message().toStdString();
    }
}
