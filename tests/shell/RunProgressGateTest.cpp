#include "shell/core/ShellTexts.h"
#include "shell/core/run/RunProgressGate.h"

#include <gtest/gtest.h>

#include <algorithm>

namespace {

using Step = sched::RunProgress::Step;

// Class 10 + index, the index-th of 4, the classes before it complete.
sched::RunProgress At(int index, int round = 1, Step step = Step::Trial)
{
    sched::RunProgress p{10 + index, index, 4, round};
    p.step = step;
    p.completed = index - 1;
    return p;
}

} // namespace

// A run shorter than the delay never shows the dialog nor yields (the main window would take
// the user's input); once shown, the run yields at most once per period of wall time. The delay
// counts from the run's first report: a question asked before it, however long it stood, does
// not count.
TEST(RunProgressGate, ShowsAfterTheDelayOnceAndThenYieldsAtItsRate)
{
    struct Case { qint64 ms; bool show; bool yield; };
    const Case cases[] = {
        {0, false, false}, {120, false, false}, {499, false, false},
        {500, true, true},      // the dialog comes up with the state of the run
        {549, false, false}, {550, false, true}, {560, false, false}, {5000, false, true},
        {5000, false, false},   // many reports in the same moment yield once
        {5049, false, false}, {5050, false, true},
    };
    qint64 now = 0;
    RunProgressGate gate(nullptr, {}, [&] { return now; });
    const qint64 questionUp = 7000;
    for (const Case& c : cases) {
        now = questionUp + c.ms;
        const RunProgressGate::Step step = gate.Report(At(1));
        EXPECT_EQ(step.show, c.show) << c.ms;
        EXPECT_EQ(step.yield, c.yield) << c.ms;
    }
    EXPECT_TRUE(gate.Shown());

    // Injected timing: a delay of zero shows at the first report.
    RunProgressGate at0(nullptr, {0, 0}, [&] { return now; });
    EXPECT_TRUE(at0.Report(At(1)).show);
    EXPECT_TRUE(at0.Report(At(1)).yield);
}

TEST(RunProgressGate, LabelNamesTheClassItsPlaceAndTheRound)
{
    QList<int> asked;
    RunProgressGate gate([&](int ordinal) {
        asked << ordinal;
        // A custom class name may hold what looks like a placeholder.
        return ordinal == 13 ? QStringLiteral("初^一.%2班") : QStringLiteral("高^二.1");
    });
    gate.Report(At(1, 1));
    EXPECT_EQ(gate.Label(), QStringLiteral("正在排课：高^二.1\n第 1 / 4 个班级，第 1 轮"));
    EXPECT_EQ(gate.Completed(), 0);
    EXPECT_EQ(gate.Total(), 4);
    gate.Report(At(3, 27));
    EXPECT_EQ(gate.Label(), QStringLiteral("正在排课：初^一.%2班\n第 3 / 4 个班级，第 27 轮"));
    EXPECT_EQ(gate.Completed(), 2);
    EXPECT_EQ(asked, (QList<int>{11, 13}));
}

// Each step of a run says what it works on: in a repair the class whose lessons move and how
// many classes of the search break no rule, and the bar counts the classes complete as the
// run stands, up to all of them at the save.
TEST(RunProgressGate, LabelAndBarSayWhatEachStepOfTheRunWorksOn)
{
    RunProgressGate gate([](int ordinal) { return ordinal <= 2 ? QStringLiteral("初^二.%1").arg(ordinal) : QStringLiteral("高^一.%1").arg(ordinal - 2); });
    struct Case {
        const char* name;
        sched::RunProgress progress;
        QString label;
        int completed;
    };
    auto make = [](Step step, int ordinal, int round, int completed, int workedOn = 0, int clean = 0, int searched = 0) {
        sched::RunProgress p{ordinal, ordinal, 4, round, 30};
        p.step = step;
        p.completed = completed;
        p.done = std::min(completed, ordinal - 1);
        p.workedOn = workedOn;
        p.clean = clean;
        p.searched = searched;
        p.moves = 512;
        p.roundMoves = 1800;
        return p;
    };
    const Case cases[] = {
        {"trial", make(Step::Trial, 2, 3, 1), QStringLiteral("正在排课：初^二.2\n第 2 / 4 个班级，第 3 轮"), 1},
        {"repair", make(Step::Repair, 2, 9, 3, 4, 3, 4),
         QStringLiteral("正在调整：初^二.2（第 2 / 4 个班级），第 9 / 30 轮，第 512 / 1800 步\n正在移动 高^一.2 的课，3 / 4 个班级暂无冲突，已排好 1 个班级"), 3},
        {"check", make(Step::Check, 2, 9, 3, 3),
         QStringLiteral("正在检查调整结果：高^一.1\n为 初^二.2（第 2 / 4 个班级），第 9 / 30 轮"), 3},
        {"take", make(Step::Take, 3, 1, 4), QStringLiteral("已在调整中排好：高^一.1\n第 3 / 4 个班级"), 4},
        {"save", make(Step::Save, 4, 1, 4), QStringLiteral("正在保存 4 个班级的课表\n共 4 个班级"), 4},
        {"beyond the run", make(Step::Take, 4, 1, 9), QStringLiteral("已在调整中排好：高^一.2\n第 4 / 4 个班级"), 4},
    };
    for (const Case& c : cases) {
        gate.Report(c.progress);
        EXPECT_EQ(gate.Label().toStdString(), c.label.toStdString()) << c.name;
        EXPECT_EQ(gate.Completed(), c.completed) << c.name;
        EXPECT_EQ(gate.Total(), 4) << c.name;
    }
}

// The save is the run's last report: it reaches the dialog whatever the time since the last
// yield, so the dialog ends on the complete count.
TEST(RunProgressGate, TheSaveAlwaysReachesTheDialog)
{
    qint64 now = 0;
    RunProgressGate gate(nullptr, {}, [&] { return now; });
    EXPECT_FALSE(gate.Report(At(1)).show);
    now = 600;
    EXPECT_TRUE(gate.Report(At(1)).show);
    now = 601;
    EXPECT_FALSE(gate.Report(At(2, 1, Step::Take)).yield);
    EXPECT_TRUE(gate.Report(At(4, 1, Step::Save)).yield);
}

TEST(RunProgressGate, KeepsGoingUntilTheStopIsAsked)
{
    RunProgressGate gate(nullptr, {0, 0});
    gate.Report(At(1));
    EXPECT_TRUE(gate.KeepGoing());
    gate.RequestStop();
    EXPECT_FALSE(gate.KeepGoing());
    gate.Report(At(2));
    EXPECT_FALSE(gate.KeepGoing());
}
