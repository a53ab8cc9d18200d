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
        step.yield = elapsedMs - m_lastYieldMs >= m_timing.yieldEveryMs;
    }
    if (step.yield)
        m_lastYieldMs = elapsedMs;
    return step;
}

QString RunProgressGate::Label() const
{
    const QString name = m_className ? m_className(m_last.ordinal) : QString::number(m_last.ordinal);
    // One arg() call: a custom class name may hold a '%'.
    return ShellTexts::RunProgressLabel.arg(name, QString::number(m_last.index), QString::number(m_last.total),
                                            QString::number(m_last.round));
}
