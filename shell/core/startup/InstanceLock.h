#pragma once

#include <QLockFile>
#include <QString>

#include <memory>

// Marks the running instance for the whole run; a second start finds it held and ends.
class InstanceLock {
public:
    // The lock file sits in folder, so it guards the database whoever starts the program.
    explicit InstanceLock(const QString& folder);
    // False when another running instance holds the lock.
    bool TryAcquire();
    bool IsHeld() const { return m_held; }

private:
    std::unique_ptr<QLockFile> m_lock;
    bool m_held = false;
};
