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

// A journal that a read-only folder refuses, and a file made read-only after it was opened (which
// fails its writes as a disk error), are said as a file that cannot be written; a journal that
// cannot be opened in a folder that takes writes, or a file whose folder moved away, is no
// read-only file.
TEST(DbErrorText, AStatementSaysReadOnlyOnlyOfAFileOrFolderThatTakesNoWrites)
{
    const struct {
        int code;
        bool fileWritable;
        bool folderWritable;
        const QString& text;
    } cases[] = {
        {SQLITE_CANTOPEN, true, false, DbErrorText::ReadOnly},
        {SQLITE_CANTOPEN, true, true, DbErrorText::CannotOpen},
        {SQLITE_CANTOPEN, false, true, DbErrorText::CannotOpen},
        {SQLITE_READONLY_DIRECTORY, true, true, DbErrorText::ReadOnly},
        {SQLITE_READONLY_DBMOVED, true, true, DbErrorText::CannotOpen},
        {SQLITE_IOERR_WRITE, false, true, DbErrorText::ReadOnly},
        {SQLITE_IOERR_WRITE, true, false, DbErrorText::DiskError},
        {SQLITE_FULL, false, false, DbErrorText::DiskFull},
    };
    for (const auto& c : cases)
        EXPECT_EQ(DbErrorText::ForStatementCode(c.code, c.fileWritable, c.folderWritable), c.text)
            << c.code << " " << c.fileWritable << " " << c.folderWritable;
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
