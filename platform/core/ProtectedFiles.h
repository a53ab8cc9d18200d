#pragma once

#include <QString>
#include <QStringList>

// The files of the program folder that no export, print or backup chosen by the user may replace:
// the database and its copies. Every whole file goes through AtomicFile, which asks here first.
namespace ProtectedFiles {

// The folder and the names of its files to keep; replaces what was set before.
void Protect(const QString& folder, const QStringList& names);

// Why path may not be written (the message for the user), empty when it may. It is refused when it
// is one of the files (through links, "..", another hard link, or another case where the file
// system ignores case), or when it names one of them in that folder without regard to case, as
// the program looks its files up.
QString RefusalFor(const QString& path);

// The message for a write to path that failed: the refusal when path is one of the files, else
// otherwise, so that a refused write says why and not only that it failed.
QString FailureText(const QString& path, const QString& otherwise);

} // namespace ProtectedFiles
