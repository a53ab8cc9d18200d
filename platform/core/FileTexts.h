#pragma once

#include <QString>

// Why a file could not be copied or written: the details that the callers' messages carry.
namespace FileTexts {
inline const QString SourceMissing = QStringLiteral("源文件不存在：%1");
inline const QString SourceIsTarget = QStringLiteral("源文件与目标文件相同：%1");
inline const QString CannotRead = QStringLiteral("无法读取：%1");
inline const QString ReadFailed = QStringLiteral("读取失败：%1");
inline const QString CannotWrite = QStringLiteral("无法写入：%1");
inline const QString WriteFailed = QStringLiteral("写入失败（磁盘空间可能不足）：%1");
inline const QString SyncFailed = QStringLiteral("未能将文件写入磁盘：%1");
inline const QString SizeMismatch = QStringLiteral("写入的文件不完整：%1");
inline const QString CannotReplace = QStringLiteral("无法替换：%1");
inline const QString CopyInTransaction = QStringLiteral("事务进行中，不能复制数据库");
inline const QString CopyFailed = QStringLiteral("数据库复制失败：%1");
// %1 the chosen file, %2 the program's file it would replace.
inline const QString ProtectedTarget = QStringLiteral(
    "不能写入：\n%1\n这是本软件的课表数据文件 %2（或它的备份），写入会毁掉全部课表数据。"
    "文件未写入，课表数据保持不变。请另选文件名或文件夹。");
inline const QString CopyDamaged = QStringLiteral("复制出的数据库未通过完整性检查：%1");
inline const QString TargetBusy = QStringLiteral("数据文件 %1 正被其他程序读写，文件未替换。");
// %1 the file, %2 why its lock could not be taken.
inline const QString TargetNotLocked = QStringLiteral("无法锁定数据文件 %1（%2），文件未替换。");
} // namespace FileTexts
