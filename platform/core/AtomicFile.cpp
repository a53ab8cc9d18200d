/*
 * Writes a whole file under a random temporary name in the final file's folder, and on Commit
 * syncs it, checks its size against the bytes handed over, renames it over the final file and
 * syncs the folder. A process-wide set, guarded by a mutex, records the temporary files this
 * process is writing now. RemoveLeftovers, which Open calls first for the folder, therefore
 * deletes only stale temporary files and their journals, never one in use. The calls go Open, then
 * any number of Write calls, then Commit or Cancel. Every failure goes through fail, which keeps
 * the first message and removes the temporary file; the destructor removes an uncommitted one too.
 */
#include "platform/core/AtomicFile.h"

#include "platform/core/FileLayer.h"
#include "platform/core/FileTexts.h"
#include "platform/core/ProtectedFiles.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QMutex>
#include <QRandomGenerator>
#include <QRegularExpression>
#include <QSet>

#include <cerrno>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

const QString AtomicFile::TempPrefix = QStringLiteral("kbcopy-");

namespace {

QMutex g_liveMutex;
QSet<QString> g_live; // temporary files this process is writing now

void setLive(const QString& path, bool live)
{
    const QMutexLocker lock(&g_liveMutex);
    if (live)
        g_live.insert(path);
    else
        g_live.remove(path);
}

bool isLive(const QString& path)
{
    const QMutexLocker lock(&g_liveMutex);
    return g_live.contains(path);
}

QByteArray native(const QString& path)
{
    return QFile::encodeName(path);
}

QString randomName()
{
    static const char letters[] = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789";
    // Six characters drawn from the 62 letters and digits, the exact form that the pattern in
    // RemoveLeftovers accepts.
    QString name = AtomicFile::TempPrefix;
    for (int i = 0; i < 6; ++i)
        name += QLatin1Char(letters[QRandomGenerator::global()->bounded(int(sizeof letters - 1))]);
    return name;
}

void syncFolder(const QString& folder)
{
    // Makes the rename itself durable; some file systems refuse to sync a folder, which loses
    // nothing that the rename has not already put in place.
    const int fd = ::open(native(folder).constData(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (fd < 0)
        return;
    ::fsync(fd);
    ::close(fd);
}

} // namespace

AtomicFile::AtomicFile(const QString& target, Reach reach) : m_target(target), m_reach(reach) {}

AtomicFile::~AtomicFile()
{
    discard();
}

// Keeps only the first reason, so a later call such as Write after a refused Open does not hide
// the cause; returns false so callers can return it directly.
bool AtomicFile::fail(const QString& why)
{
    m_failed = true;
    if (m_error.isEmpty())
        m_error = why;
    discard();
    return false;
}

void AtomicFile::Cancel()
{
    m_failed = true;
    discard();
}

// Unlinks only before a commit: after the rename the temporary name is gone, and the file at the
// final path is the newly written content.
void AtomicFile::discard()
{
    if (m_fd >= 0) {
        ::close(m_fd);
        m_fd = -1;
    }
    if (!m_temp.isEmpty() && !m_committed) {
        ::unlink(native(m_temp).constData());
        setLive(m_temp, false);
    }
}

int AtomicFile::RemoveLeftovers(const QString& folder)
{
    // Only names this class makes: a user's own "kbcopy.txt" stays.
    static const QRegularExpression ours(QStringLiteral("^%1[A-Za-z0-9]{6}(%2)?$")
                                             .arg(QRegularExpression::escape(TempPrefix),
                                                  ProtectedFiles::JournalSuffixes.join(QLatin1Char('|'))));
    const QDir dir(folder);
    int removed = 0;
    const QStringList names =
        dir.entryList({TempPrefix + QLatin1Char('*')}, QDir::Files | QDir::Hidden | QDir::System);
    for (const QString& name : names) {
        // A journal belongs to the temporary file whose name it starts with.
        const QString owner = QDir::cleanPath(dir.absoluteFilePath(name.left(TempPrefix.size() + 6)));
        if (ours.match(name).hasMatch() && !isLive(owner) && QFile::remove(dir.filePath(name)))
            ++removed;
    }
    return removed;
}

bool AtomicFile::Open()
{
    if (m_fd >= 0 || m_failed || m_committed)
        return false;
    if (m_reach == Reach::UserFiles)
        if (const QString refusal = ProtectedFiles::RefusalFor(m_target); !refusal.isEmpty())
            return fail(refusal);
    const QFileInfo info(m_target);
    // As a saved file does, a link keeps pointing where it did and its target gets the content.
    m_final = info.isSymLink() ? info.symLinkTarget() : info.absoluteFilePath();
    const QString folder = QFileInfo(m_final).absolutePath();
    RemoveLeftovers(folder);

    struct stat st {};
    // The permission bits of an existing regular file are carried over by the fchmod below; a new
    // file keeps 0666 as the umask reduces it.
    const bool exists = ::stat(native(m_final).constData(), &st) == 0 && S_ISREG(st.st_mode);
    // O_EXCL makes a taken name fail with EEXIST, and another name is tried, up to 100 times; any
    // other error stops at once.
    for (int attempt = 0; attempt < 100 && m_fd < 0; ++attempt) {
        const QString temp = QDir::cleanPath(QDir(folder).filePath(randomName()));
        m_fd = ::open(native(temp).constData(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0666);
        if (m_fd >= 0) {
            m_temp = temp;
            setLive(m_temp, true);
        } else if (errno != EEXIST) {
            break;
        }
    }
    if (m_fd < 0)
        return fail(FileTexts::CannotWrite.arg(m_target));
    if (exists)
        ::fchmod(m_fd, st.st_mode & 07777);
    return true;
}

bool AtomicFile::Write(const char* data, qint64 size)
{
    if (m_fd < 0 || m_failed)
        return fail(FileTexts::CannotWrite.arg(m_target));
    // Summed over every call, so the parameterless Commit checks that the file holds all bytes
    // handed to Write.
    m_handed += size;
    const int fd = m_fd;
    const FileLayer::WriteCall write = [fd](const char* d, qint64 n) -> qint64 {
        ssize_t r;
        do
            r = ::write(fd, d, size_t(n));
        while (r < 0 && errno == EINTR);
        return r;
    };
    while (size > 0) {
        // The layer may put down only part of the data; the loop advances past what was written
        // until nothing is left.
        const qint64 n = FileLayer::Current().Write(write, data, size);
        // A write that puts nothing down would repeat for ever: the disk is full.
        if (n <= 0 || n > size)
            return fail(FileTexts::WriteFailed.arg(m_target));
        data += n;
        size -= n;
    }
    return true;
}

bool AtomicFile::Commit(qint64 size)
{
    if (m_fd < 0 || m_failed)
        return fail(FileTexts::CannotWrite.arg(m_target));
    const int fd = m_fd;
    if (!FileLayer::Current().Sync([fd] { return ::fsync(fd) == 0; }))
        return fail(FileTexts::SyncFailed.arg(m_target));
    struct stat st {};
    if (::fstat(fd, &st) != 0 || st.st_size != size)
        return fail(FileTexts::SizeMismatch.arg(m_target));
    // Cleared before close so that discard, after a failing close, does not close the descriptor a
    // second time.
    m_fd = -1;
    if (::close(fd) != 0)
        return fail(FileTexts::WriteFailed.arg(m_target));
    // The temporary file lies in the final file's own folder, so the rename stays on one file
    // system and replaces the final file in a single step.
    if (::rename(native(m_temp).constData(), native(m_final).constData()) != 0)
        return fail(FileTexts::CannotReplace.arg(m_target));
    m_committed = true;
    setLive(m_temp, false);
    syncFolder(QFileInfo(m_final).absolutePath());
    return true;
}
