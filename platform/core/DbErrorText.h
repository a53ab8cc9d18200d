#pragma once

#include <QString>

// What a failed database operation means to the user, in words: one text for each kind of
// failure that SQLite's result codes tell apart. No message names the statement that failed.
namespace DbErrorText {

inline const QString DiskFull = QStringLiteral("磁盘已满，数据无法写入数据库文件。请腾出磁盘空间后再试。");
inline const QString FileBusy =
    QStringLiteral("数据库文件正被另一个程序占用（已被锁定）。请关闭使用该文件的其他程序后再试。");
inline const QString ReadOnly =
    QStringLiteral("数据库文件是只读的，无法写入。请检查文件的只读属性和所在文件夹的写入权限。");
inline const QString DiskError =
    QStringLiteral("读写数据库文件时磁盘出错（磁盘可能已满、已被拔出或已损坏）。");
inline const QString CannotOpen =
    QStringLiteral("无法打开数据库文件（文件可能已被移走、改名，或没有访问权限）。");
inline const QString NoPermission = QStringLiteral("没有访问数据库文件的权限。");
inline const QString Damaged = QStringLiteral("数据库文件已损坏，或不是本程序的数据库文件。");
inline const QString NotOpen = QStringLiteral("数据库未打开。");
inline const QString OutOfMemory = QStringLiteral("内存不足，数据库操作未能完成。");
// SQLite ended a transaction by itself after a failure: the change is not in the file.
inline const QString TransactionLost =
    QStringLiteral("数据库已撤销这次未完成的更改，文件保持更改之前的内容。请排除上面的故障后再试。");
// The file that could not be opened, then what failed.
inline const QString OpenFailed = QStringLiteral("无法打开数据库 %1：%2");
// Any other failure, by SQLite's number: its own words name tables, columns and savepoints.
inline const QString OtherFailure = QStringLiteral("数据库操作未能完成（错误代码 %1）。");

// The text for SQLite's result code (primary or extended).
QString ForCode(int code);
// The same for a statement on an open file. A folder that takes no new journal (read-only, or on
// a read-only disk) leaves the database as unwritable as a read-only file does; a journal that
// cannot be opened for another reason (the folder moved away, no file handles left, a temporary
// folder that takes no file) is no read-only file: folderWritable says which it was. A file that
// became read-only after it was opened fails its writes as a disk error: fileWritable says which.
QString ForStatementCode(int code, bool fileWritable = true, bool folderWritable = true);

} // namespace DbErrorText
