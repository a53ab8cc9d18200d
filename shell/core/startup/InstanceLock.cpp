#include "shell/core/startup/InstanceLock.h"

#include "shell/core/ShellTexts.h"

#include <QDir>

InstanceLock::InstanceLock(const QString& folder)
    : m_lock(std::make_unique<QLockFile>(QDir(folder).filePath(ShellTexts::LockName + QStringLiteral(".lock"))))
{
    // No time-based staleness: a long run must never lose its lock; a crashed holder is
    // recognised by its process id instead.
    m_lock->setStaleLockTime(0);
}

bool InstanceLock::TryAcquire()
{
    if (!m_held)
        m_held = m_lock->tryLock(0);
    return m_held;
}
