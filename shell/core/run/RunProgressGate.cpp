#include "shell/core/run/RunProgressGate.h"

#include "shell/core/ShellTexts.h"

#include <chrono>

RunProgressGate::RunProgressGate(std::function<QString(int)> className, Timing timing, Clock clock)
    : m_className(std::move(className)), m_timing(timing), m_clock(std::move(clock))
{
    if (!m_clock)
        m_clock = [] {
            using namespace std::chrono;
            return qint64(duration_cast<milliseconds>(steady_clock::now().time_since_epoch()).count());
        };
}

RunProgressGate::Step RunProgressGate::Report(const sched::RunProgress& progress)
{
    // The delay counts from the first report, the start of the scheduling itself: the questions
    // before it may have stood for any time.
    const qint64 now = m_clock();
    if (!m_started) {
        m_started = true;
        m_startMs = now;
    }
    const qint64 elapsedMs = now - m_startMs;
    m_last = progress;
    Step step;
    if (!m_shown) {
        // Before the dialog shows nothing yields: the main window would take the user's input.
        if (elapsedMs < m_timing.showAfterMs)
            return step;
        m_shown = true;
        step.show = true;
        step.yield = true;
    } else {
        // The save is the run's last report: what it shows stays up until the dialog goes.
        step.yield = elapsedMs - m_lastYieldMs >= m_timing.yieldEveryMs || progress.step == sched::RunProgress::Step::Save;
    }
    if (step.yield)
        m_lastYieldMs = elapsedMs;
    return step;
}

QString RunProgressGate::Label() const
{
    const auto nameOf = [this](int ordinal) { return m_className ? m_className(ordinal) : QString::number(ordinal); };
    const QString name = nameOf(m_last.ordinal);
    const QString index = QString::number(m_last.index);
    const QString total = QString::number(m_last.total);
    const QString round = QString::number(m_last.round);
    const QString rounds = QString::number(m_last.rounds);
    // One arg() call each: a custom class name may hold a '%'.
    using Step = sched::RunProgress::Step;
    switch (m_last.step) {
    case Step::Repair:
        return ShellTexts::RunProgressRepairLabel.arg(name, index, total, round, rounds, QString::number(m_last.moves),
                                                      QString::number(m_last.roundMoves))
               + QLatin1Char('\n')
               + ShellTexts::RunProgressRepairMoving.arg(nameOf(m_last.workedOn), QString::number(m_last.clean),
                                                         QString::number(m_last.searched), QString::number(m_last.done));
    case Step::Check:
        return ShellTexts::RunProgressCheckLabel.arg(nameOf(m_last.workedOn), name, index, total, round, rounds);
    case Step::Take:
        return ShellTexts::RunProgressTakeLabel.arg(name, index, total);
    case Step::Save:
        return ShellTexts::RunProgressSaveLabel.arg(QString::number(m_last.completed), total);
    case Step::Trial:
        break;
    }
    return ShellTexts::RunProgressLabel.arg(name, index, total, round);
}
