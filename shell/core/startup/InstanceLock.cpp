#include "shell/core/startup/InstanceLock.h"

#include "school/store/FileNames.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QSysInfo>

#include <cerrno>
#include <cstring>
#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

#include <utility>

namespace {

// A start finds the file replaced at most once for each instance that ends meanwhile; after a
// few rounds another start is under way, and this one leaves the program to it.
constexpr int kAttempts = 8;

// Whether name still names the file open at fd (not removed, not replaced by a newer one).
bool NamesOpenFile(const QByteArray& name, int fd)
{
    struct stat opened {}, named {};
    return ::fstat(fd, &opened) == 0 && ::lstat(name.constData(), &named) == 0 && opened.st_dev == named.st_dev
           && opened.st_ino == named.st_ino;
}

} // namespace

InstanceLock::InstanceLock(const QString& folder)
    : m_path(QDir(folder).filePath(FileNames::InstanceLock))
{
}

InstanceLock::~InstanceLock()
{
    Release();
}

void InstanceLock::Release()
{
    if (m_fd < 0)
        return;
    // The name goes first, while the lock is held: a start that opened the file before then
    // finds it gone once it gets the lock, and starts over on a new file.
    const QByteArray name = QFile::encodeName(m_path);
    if (NamesOpenFile(name, m_fd))
        ::unlink(name.constData());
    ::close(m_fd);
    m_fd = -1;
}

InstanceLock::Outcome InstanceLock::Acquire()
{
    if (m_fd >= 0)
        return Outcome::Acquired;
    const QByteArray name = QFile::encodeName(m_path);
    for (int attempt = 0; attempt < kAttempts; ++attempt) {
        // O_NOFOLLOW: a link of that name is not followed to some other file.
        const int fd = ::open(name.constData(), O_RDWR | O_CREAT | O_NOFOLLOW | O_CLOEXEC, 0644);
        if (fd < 0) {
            m_error = QString::fromLocal8Bit(std::strerror(errno));
            return Outcome::Failed;
        }
        if (betweenOpenAndLock)
            std::exchange(betweenOpenAndLock, nullptr)();
        // flock belongs to the open file, not the process: two opens conflict even in one process.
        if (::flock(fd, LOCK_EX | LOCK_NB) != 0) {
            const int err = errno;
            ::close(fd);
            if (err == EWOULDBLOCK)
                return Outcome::HeldElsewhere;
            m_error = QString::fromLocal8Bit(std::strerror(err));
            return Outcome::Failed;
        }
        if (!NamesOpenFile(name, fd)) {
            // The instance that held it ended and removed it meanwhile: this lock guards nothing.
            ::close(fd);
            continue;
        }
        // Whatever the file held before is stale; it now names this run, for whoever looks.
        const QByteArray info = QByteArray::number(QCoreApplication::applicationPid()) + '\n'
            + QSysInfo::machineHostName().toUtf8() + '\n';
        if (::ftruncate(fd, 0) == 0 && ::write(fd, info.constData(), size_t(info.size())) < 0) {
            // The content is only informative; the lock itself is held.
        }
        m_fd = fd;
        m_error.clear();
        return Outcome::Acquired;
    }
    return Outcome::HeldElsewhere;
}
