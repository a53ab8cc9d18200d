#pragma once

#include <QString>

#include <functional>

// Marks the running instance for the whole run; a second start finds it held and ends.
// The mark is an advisory lock that the system holds on an open lock file and lets go when the
// process ends, however it ends: a file left behind, emptied, garbled, written on another host
// or naming some other live process is taken over by the next start. A normal end removes the
// file while it still holds the lock; a start that opened the file just before counts its lock
// only when the file it locked still bears the name, so two instances never both run.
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
    // Removes the lock file and lets the lock go; the destructor does it at a normal end.
    void Release();
    QString path() const { return m_path; }
    // Why the last Acquire failed, for the message.
    QString error() const { return m_error; }

    // Runs once between opening the file and locking it: tests let other starts and ends
    // happen in that moment.
    std::function<void()> betweenOpenAndLock;

private:
    QString m_path;
    QString m_error;
    int m_fd = -1;
};
