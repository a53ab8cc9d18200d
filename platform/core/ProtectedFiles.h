#pragma once

#include <QString>
#include <QStringList>

// The files of the program folder that no export, print or backup chosen by the user may replace:
// the database and its copies, the journals SQLite keeps beside each of them, which it plays
// back over the file or deletes at the next start, and the running program's instance lock. Every whole file goes through AtomicFile, which
// asks here first.
namespace ProtectedFiles {

// The names SQLite gives the journals of a database file: the file's name and one of these.
inline const QStringList JournalSuffixes = {QStringLiteral("-journal"), QStringLiteral("-wal"), QStringLiteral("-shm")};

// %1 the chosen file, %2 the journal of the program's file (such as Voveze20.mdb-journal).
inline const QString JournalTarget = QStringLiteral(
    "不能写入：\n%1\n这是本软件的课表数据文件（或它的备份）的日志文件 %2，写入会使课表数据无法读取，"
    "下次启动时该文件还会被删除。文件未写入，课表数据保持不变。请另选文件名或文件夹。");

// %1 the chosen file, %2 the marker file of the running program (such as its instance lock).
inline const QString MarkerTarget = QStringLiteral(
    "不能写入：\n%1\n这是本软件运行时使用的标记文件 %2，它防止本软件的第二个窗口同时打开课表数据，"
    "替换它会使两个程序同时改写课表数据。文件未写入，课表数据保持不变。请另选文件名或文件夹。");

// The folder and the names of its files to keep, replacing what was set before: names are the
// database and its copies, kept with their journals; markers are files kept by their name alone
// (the instance lock), which no writer here ever removes either.
void Protect(const QString& folder, const QStringList& names, const QStringList& markers = {});

// Why path may not be written (the message for the user), empty when it may. It is refused when it
// is one of the files or their journals (through links, "..", another hard link, or another case
// where the file system ignores case), or when it names one of them in that folder without regard
// to case, as the program looks its files up.
QString RefusalFor(const QString& path);

// The message for a write to path that failed: the refusal when path is one of the files, else
// otherwise, so that a refused write says why and not only that it failed.
QString FailureText(const QString& path, const QString& otherwise);
// The same with what failed (why, may be empty) on a line after the caller's own text.
QString FailureText(const QString& path, const QString& otherwise, const QString& why);

// The entries of the folder named as one of the files or their journals, in any case, as they are
// now: taken before a dialog that may create one, to find afterwards what it created.
QStringList Present();
// Removes the empty files among Present() that are not in before: what another program's check
// of a chosen file (a dangling link's target opened and closed) created meanwhile. A file that
// holds anything, a link, and a name in before stay. The refusal of path naming the first file
// removed, empty when none was.
QString RemoveCreatedSince(const QStringList& before, const QString& path);

} // namespace ProtectedFiles
