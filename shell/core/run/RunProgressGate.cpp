#include "shell/core/run/RunProgressGate.h"

#include "shell/core/ShellTexts.h"

RunProgressGate::Step RunProgressGate::Report(const sched::RunProgress& progress, qint64 elapsedMs)
{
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
