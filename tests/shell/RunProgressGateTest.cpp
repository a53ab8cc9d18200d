#include "shell/core/ShellTexts.h"
#include "shell/core/run/RunProgressGate.h"

#include <gtest/gtest.h>

namespace {

sched::RunProgress At(int index, int round = 1) { return {10 + index, index, 4, round}; }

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
