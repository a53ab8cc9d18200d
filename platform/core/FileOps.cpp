/*
 * Copies a file over a target through AtomicFile, clearing SQLite journals first, and finds file
 * names without regard to case. ReplaceFile checks the source, streams it into the AtomicFile, and
 * compares the bytes copied with the size read at the start. Only then does it clear the journals
 * and commit. Any failure sets *error when one is given and returns false. ResolveNoCase builds on
 * FindNoCase and falls back to the plain path.
 */
#include "platform/core/FileOps.h"

#include "platform/core/AtomicFile.h"
#include "platform/core/FileTexts.h"
#include "platform/core/ProtectedFiles.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

namespace FileOps {

bool ReplaceFile(const QString& source, const QString& target, QString* error)
{
    auto failWith = [error](const QString& why) {
        if (error)
            *error = why;
        return false;
    };
    const QFileInfo src(source);
    if (!src.isFile())
        return failWith(FileTexts::SourceMissing.arg(source));
    const QFileInfo dst(target);
    if (dst.exists() && src.canonicalFilePath() == dst.canonicalFilePath())
        return failWith(FileTexts::SourceIsTarget.arg(target));

    QFile in(source);
    if (!in.open(QIODevice::ReadOnly))
        return failWith(FileTexts::CannotRead.arg(source));
    AtomicFile out(target, AtomicFile::Reach::ProgramFiles);
    if (!out.Open())
        return failWith(out.error());
    // The size is taken before reading, so a source that grows or shrinks while it is copied
    // leaves copied unequal to size and the copy is cancelled.
    const qint64 size = in.size();
    qint64 copied = 0;
    while (!in.atEnd()) {
        // At most 1 MiB is read per pass; an empty chunk with a read error ends the loop, and the
        // check below reports it.
        const QByteArray chunk = in.read(1 << 20);
        if (chunk.isEmpty() && in.error() != QFile::NoError)
            break;
        if (!out.Write(chunk))
            return failWith(out.error());
        copied += chunk.size();
    }
    // A source that could not be read to its end is no copy.
    if (in.error() != QFile::NoError || copied != size) {
        out.Cancel();
        return failWith(FileTexts::ReadFailed.arg(source));
    }
    // A journal left by an earlier connection would be played back over the new content.
    RemoveJournals(out.finalPath());
    if (!out.Commit())
        return failWith(out.error());
    return true;
}

void RemoveJournals(const QString& database)
{
    for (const QString& suffix : ProtectedFiles::JournalSuffixes)
        QFile::remove(database + suffix);
}

QString FindNoCase(const QString& folder, const QString& name)
{
    const QDir dir(folder);
    if (QFileInfo(dir.filePath(name)).exists())
        return dir.filePath(name);
    // Hidden entries and folders are matched too; when several entries differ only in case, the
    // first one entryList gives is returned.
    const auto entries = dir.entryList(QDir::Files | QDir::Dirs | QDir::NoDotAndDotDot | QDir::Hidden);
    for (const QString& entry : entries)
        if (entry.compare(name, Qt::CaseInsensitive) == 0)
            return dir.filePath(entry);
    return QString();
}

QString ResolveNoCase(const QString& folder, const QString& name)
{
    const QString found = FindNoCase(folder, name);
    return found.isEmpty() ? QDir(folder).filePath(name) : found;
}

} // namespace FileOps
