// The registry of the main window's commands: one handler per id, states applied to the actions.
#include "platform/core/Database.h"
#include "shell/core/frame/CommandStates.h"
#include "shell/widgets/commands/CommandRegistry.h"
#include "view/core/ViewTexts.h"

#include <QAction>
#include <QObject>

#include <gtest/gtest.h>

// Ids 7 and 8 get handlers; the list `ran` records which handler ran and in what order.
TEST(CommandRegistry, DispatchesAnIdToItsHandlerAndReportsIdsWithoutOne)
{
    QObject owner;
    CCommandRegistry registry(&owner);
    QList<int> ran;
    registry.Register({{7, [&] { ran << 7; }}, {8, [&] { ran << 8; }}});
    EXPECT_TRUE(registry.Dispatch(8));
    EXPECT_TRUE(registry.Dispatch(7));
    // Id 9 has no handler, so Dispatch returns false and runs nothing; `ran` ends as {8, 7}, the
    // order of the calls, not of registration.
    EXPECT_FALSE(registry.Dispatch(9));
    EXPECT_EQ(ran, (QList<int>{8, 7}));
}

// Each handler throws a different kind of value, and the failure report collects one text per
// failure.
TEST(CommandRegistry, FailingHandlerIsReportedAndTheProgramGoesOn)
{
    QObject owner;
    CCommandRegistry registry(&owner);
    QStringList reports;
    registry.SetFailureReport([&](const QString& text) { reports << text; });
    registry.Register({{1, [] { throw DbError(QStringLiteral("database disk image is malformed")); }},
                       {2, [] { throw std::runtime_error("bad"); }},
                       {3, [] { throw 42; }},
                       {4, [] {}}});
    // None of these failures escapes Dispatch, whatever was thrown, including a plain int.
    EXPECT_NO_THROW(registry.Dispatch(1));
    EXPECT_NO_THROW(registry.Dispatch(2));
    EXPECT_NO_THROW(registry.Dispatch(3));
    // The next id still runs and returns true after three failures in a row.
    EXPECT_TRUE(registry.Dispatch(4));
    // Only a DbError brings words of its own; any other failure is said in Chinese.
    EXPECT_EQ(reports, (QStringList{QStringLiteral("database disk image is malformed"), ViewTexts::InternalFailure,
                                    ViewTexts::InternalFailure}));
}

TEST(CommandRegistry, StatesEnableEveryActionAndCheckOnlyTheCheckableOnes)
{
    QObject owner;
    CCommandRegistry registry(&owner);
    QAction* toggle = registry.Add(1, QStringLiteral("开关"), QStringLiteral("开关"));
    toggle->setCheckable(true);
    QAction* plain = registry.Add(2, QStringLiteral("命令"), QStringLiteral("命令提示"));
    EXPECT_EQ(registry.Action(2), plain);
    EXPECT_EQ(plain->statusTip(), QStringLiteral("命令提示"));
    EXPECT_EQ(registry.Action(3), nullptr);

    CommandStates states;
    // Each state pair reads as {enabled, checked}: id 1 becomes disabled but checked.
    states.commands.insert(1, {false, true});
    states.commands.insert(2, {true, true});
    states.commands.insert(3, {false, true});   // a state without an action is left alone
    registry.Apply(states);
    EXPECT_FALSE(toggle->isEnabled());
    EXPECT_TRUE(toggle->isChecked());
    // Id 2 gets {true, true} but stays unchecked, because Qt ignores setChecked on an action that
    // is not checkable.
    EXPECT_TRUE(plain->isEnabled());
    EXPECT_FALSE(plain->isChecked());

    // A second Apply overwrites both flags, so the toggle turns enabled and unchecked.
    states.commands[1] = {true, false};
    registry.Apply(states);
    EXPECT_TRUE(toggle->isEnabled());
    EXPECT_FALSE(toggle->isChecked());
}
