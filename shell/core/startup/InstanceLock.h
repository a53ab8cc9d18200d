#pragma once

#include <QString>

// Marks the running instance for the whole run; a second start finds it held and ends.
// The mark is an advisory lock that the system holds on an open lock file and lets go when the
// process ends, however it ends: a file left behind, emptied, garbled, written on another host
// or naming some other live process is taken over by the next start.
class InstanceLock {
public:
    enum class Outcome {
        Acquired,
        HeldElsewhere,  // a live instance holds it: the second start ends at once
        Failed,         // the lock file cannot be made or locked (a folder of that name, no rights)
    };

    // The lock file sits in folder, so it guards the database whoever starts the program.
    explicit InstanceLock(const QString& folder);
    ~InstanceLock();
    InstanceLock(const InstanceLock&) = delete;
    InstanceLock& operator=(const InstanceLock&) = delete;

    Outcome Acquire();
    // False when another running instance holds the lock, or it could not be taken.
    bool TryAcquire() { return Acquire() == Outcome::Acquired; }
    bool IsHeld() const { return m_fd >= 0; }
    QString path() const { return m_path; }
    // Why the last Acquire failed, for the message.
    QString error() const { return m_error; }

private:
    QString m_path;
    QString m_error;
    int m_fd = -1;
};
