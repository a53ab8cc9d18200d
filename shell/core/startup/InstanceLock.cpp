#include "shell/core/startup/InstanceLock.h"

#include "shell/core/ShellTexts.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QSysInfo>

#include <cerrno>
#include <cstring>
#include <fcntl.h>
#include <sys/file.h>
#include <unistd.h>

InstanceLock::InstanceLock(const QString& folder)
    : m_path(QDir(folder).filePath(ShellTexts::LockName + QStringLiteral(".lock")))
{
}

InstanceLock::~InstanceLock()
{
    if (m_fd >= 0)
        ::close(m_fd);
}

InstanceLock::Outcome InstanceLock::Acquire()
{
    if (m_fd >= 0)
        return Outcome::Acquired;
    const QByteArray name = QFile::encodeName(m_path);
    // O_NOFOLLOW: a link of that name is not followed to some other file.
    const int fd = ::open(name.constData(), O_RDWR | O_CREAT | O_NOFOLLOW | O_CLOEXEC, 0644);
    if (fd < 0) {
        m_error = QString::fromLocal8Bit(std::strerror(errno));
        return Outcome::Failed;
    }
    // flock belongs to the open file, not the process: two opens conflict even in one process.
    if (::flock(fd, LOCK_EX | LOCK_NB) != 0) {
        const int err = errno;
        ::close(fd);
        if (err == EWOULDBLOCK)
            return Outcome::HeldElsewhere;
        m_error = QString::fromLocal8Bit(std::strerror(err));
        return Outcome::Failed;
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
