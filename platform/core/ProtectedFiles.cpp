#include "platform/core/ProtectedFiles.h"

#include "platform/core/FileTexts.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QMutex>

#include <sys/stat.h>
#include <unistd.h>

namespace {

QMutex g_mutex;
QString g_folder;
QStringList g_names;
QStringList g_markers;

struct FileId {
    dev_t dev = 0;
    ino_t ino = 0;
    bool operator==(const FileId& o) const { return dev == o.dev && ino == o.ino; }
};

// The file a path reaches, links followed; false when there is none.
bool IdOf(const QString& path, FileId* id)
{
    struct stat st {};
    if (::stat(QFile::encodeName(path).constData(), &st) != 0)
        return false;
    *id = {st.st_dev, st.st_ino};
    return true;
}

// path with its folder as the file system reaches it: a ".." after a linked folder leads out of
// the folder the link points to, not out of the one holding the link.
QString Physical(const QString& path)
{
    const QFileInfo info(path);
    const QString folder = QFileInfo(info.absolutePath()).canonicalFilePath();
    return folder.isEmpty() ? info.absoluteFilePath() : folder + QLatin1Char('/') + info.fileName();
}

// The path a chain of links ends at, also when the last one points at nothing yet: the file that
// a write through path would create.
QString FinalPath(const QString& path)
{
    QString current = Physical(path);
    for (int hop = 0; hop < 40; ++hop) {
        const QFileInfo info(current);
        if (!info.isSymLink())
            break;
        char target[4096];
        const ssize_t n = ::readlink(QFile::encodeName(current).constData(), target, sizeof target - 1);
        if (n <= 0)
            break;
        current = Physical(QFileInfo(info.absoluteDir(), QFile::decodeName(QByteArray(target, int(n)))).filePath());
    }
    return QDir::cleanPath(current);
}

// The folder and the names set by Protect.
void Current(QString* folder, QStringList* names, QStringList* markers = nullptr)
{
    const QMutexLocker lock(&g_mutex);
    *folder = g_folder;
    *names = g_names;
    if (markers)
        *markers = g_markers;
}

// The names kept: every file, and every journal SQLite may keep beside it.
QStringList KeptNames(const QStringList& names)
{
    QStringList kept;
    for (const QString& name : names) {
        kept << name;
        for (const QString& suffix : ProtectedFiles::JournalSuffixes)
            kept << name + suffix;
    }
    return kept;
}

// The kept name that entry spells in some case; empty when none.
QString KeptNameOf(const QString& entry, const QStringList& kept)
{
    for (const QString& name : kept)
        if (entry.compare(name, Qt::CaseInsensitive) == 0)
            return name;
    return QString();
}

QString Refusal(const QString& path, const QString& kept, const QStringList& files, const QStringList& markers = {})
{
    const QString& text = markers.contains(kept) ? ProtectedFiles::MarkerTarget
                          : files.contains(kept) ? FileTexts::ProtectedTarget
                                                 : ProtectedFiles::JournalTarget;
    return text.arg(QDir::toNativeSeparators(path), kept);
}

} // namespace

namespace ProtectedFiles {

void Protect(const QString& folder, const QStringList& names, const QStringList& markers)
{
    const QMutexLocker lock(&g_mutex);
    g_folder = folder;
    g_names = names;
    g_markers = markers;
}

QString RefusalFor(const QString& path)
{
    QString folder;
    QStringList names, markers;
    Current(&folder, &names, &markers);
    if (folder.isEmpty() || path.isEmpty())
        return QString();
    FileId folderId, target, targetFolder;
    const bool haveFolder = IdOf(folder, &folderId);
    const bool exists = IdOf(path, &target);
    const QString final = FinalPath(path);
    const bool inFolder = haveFolder && IdOf(QFileInfo(final).absolutePath(), &targetFolder) && targetFolder == folderId;
    const QDir dir(folder);
    for (const QString& name : KeptNames(names) + markers) {
        if (inFolder && QFileInfo(final).fileName().compare(name, Qt::CaseInsensitive) == 0)
            return Refusal(path, name, names, markers);
        // Another name of the same file: a hard link, or a spelling that the file system takes
        // for the same name.
        if (!exists || !haveFolder)
            continue;
        const QStringList entries = dir.entryList({name}, QDir::Files | QDir::Hidden | QDir::System);
        for (const QString& entry : entries) {
            FileId kept;
            if (IdOf(dir.filePath(entry), &kept) && kept == target)
                return Refusal(path, name, names, markers);
        }
    }
    return QString();
}

QString FailureText(const QString& path, const QString& otherwise)
{
    const QString refusal = RefusalFor(path);
    return refusal.isEmpty() ? otherwise : refusal;
}

QString FailureText(const QString& path, const QString& otherwise, const QString& why)
{
    return FailureText(path, why.isEmpty() ? otherwise : otherwise + QLatin1Char('\n') + why);
}

QStringList Present()
{
    QString folder;
    QStringList names;
    Current(&folder, &names);
    if (folder.isEmpty())
        return {};
    const QStringList kept = KeptNames(names);
    QStringList present;
    // System: a dangling link is an entry too.
    const QStringList entries = QDir(folder).entryList(QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot);
    for (const QString& entry : entries)
        if (!KeptNameOf(entry, kept).isEmpty())
            present << entry;
    return present;
}

QString RemoveCreatedSince(const QStringList& before, const QString& path)
{
    QString folder;
    QStringList names;
    Current(&folder, &names);
    const QStringList kept = KeptNames(names);
    QString first;
    for (const QString& entry : Present()) {
        if (before.contains(entry))
            continue;
        // Only an empty plain file: the database and its copies are never empty, and an empty
        // journal holds nothing to play back.
        const QByteArray native = QFile::encodeName(QDir(folder).filePath(entry));
        struct stat st {};
        if (::lstat(native.constData(), &st) != 0 || !S_ISREG(st.st_mode) || st.st_size != 0)
            continue;
        if (::unlink(native.constData()) == 0 && first.isEmpty())
            first = KeptNameOf(entry, kept);
    }
    return first.isEmpty() ? QString() : Refusal(path, first, names);
}

} // namespace ProtectedFiles
