#include "shell/core/startup/InstanceLock.h"

#include <QFile>
#include <QTemporaryDir>

#include <memory>

#include <gtest/gtest.h>

using Outcome = InstanceLock::Outcome;

// A normal end takes the lock file away; the lock stays sound: refused while held, taken after.
TEST(InstanceLock, ANormalEndRemovesTheLockFile)
{
    QTemporaryDir dir;
    auto first = std::make_unique<InstanceLock>(dir.path());
    ASSERT_EQ(first->Acquire(), Outcome::Acquired);
    const QString path = first->path();
    EXPECT_TRUE(QFile::exists(path));
    EXPECT_EQ(InstanceLock(dir.path()).Acquire(), Outcome::HeldElsewhere);
    first.reset();
    EXPECT_FALSE(QFile::exists(path));

    InstanceLock second(dir.path());
    ASSERT_EQ(second.Acquire(), Outcome::Acquired);
    EXPECT_TRUE(QFile::exists(path));
    EXPECT_EQ(InstanceLock(dir.path()).Acquire(), Outcome::HeldElsewhere);
    second.Release();
    EXPECT_FALSE(second.IsHeld());
    EXPECT_FALSE(QFile::exists(path));
}

// A start opens the file of a running instance, which then ends (and another start may come)
// before the lock is tried: the file it opened is gone, and it starts over on the one now there.
TEST(InstanceLock, AStartThatOpenedTheFileJustBeforeAnEndStartsOver)
{
    for (const bool anotherStarts : {false, true}) {
        QTemporaryDir dir;
        auto running = std::make_unique<InstanceLock>(dir.path());
        ASSERT_EQ(running->Acquire(), Outcome::Acquired);
        std::unique_ptr<InstanceLock> other;
        InstanceLock late(dir.path());
        late.betweenOpenAndLock = [&] {
            running.reset();
            if (anotherStarts) {
                other = std::make_unique<InstanceLock>(dir.path());
                ASSERT_EQ(other->Acquire(), Outcome::Acquired);
            }
        };
        const Outcome outcome = late.Acquire();
        EXPECT_EQ(outcome, anotherStarts ? Outcome::HeldElsewhere : Outcome::Acquired) << anotherStarts;
        // Exactly one instance runs, and its lock is on the file of that name.
        EXPECT_TRUE(QFile::exists(late.path())) << anotherStarts;
        EXPECT_EQ(InstanceLock(dir.path()).Acquire(), Outcome::HeldElsewhere) << anotherStarts;
    }
}
