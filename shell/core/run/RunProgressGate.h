#pragma once

#include "scheduling/core/Scheduler.h"

#include <QString>
#include <QtGlobal>

#include <functional>

struct RunProgressTiming {
    qint64 showAfterMs = 500;   // a shorter run never shows the dialog
    qint64 yieldEveryMs = 50;   // how often the run lets the window repaint
};

// The decisions of a long grade or school run's progress dialog that need no window. The run
// stays on the GUI thread, since the model's session works on the model's weeks in place: it
// yields to the event loop now and then, and the dialog, modal, keeps the user from editing.
class RunProgressGate {
public:
    using Timing = RunProgressTiming;
    // Milliseconds of a steady clock (unset: the system's); tests inject their own.
    using Clock = std::function<qint64()>;
    // What the widget does at a report.
    struct Step {
        bool show = false;    // show the dialog now (once per run)
        bool yield = false;   // update the dialog and let the event loop run
    };

    explicit RunProgressGate(std::function<QString(int ordinal)> className, Timing timing = {}, Clock clock = {});

    // A progress report of the run; the first one starts the clock of the dialog's delay.
    Step Report(const sched::RunProgress& progress);

    // The dialog's text for the last report: the step, the class worked on by name, n of N, the
    // round; in a repair also the class whose lessons move and how many classes are free of
    // broken rules.
    QString Label() const;
    // The classes complete as the run stands, for the dialog's bar.
    int Completed() const { return qBound(0, m_last.completed, m_last.total); }
    int Total() const { return m_last.total; }
    bool Shown() const { return m_shown; }

    void RequestStop() { m_stop = true; }
    // The hook's answer: FALSE once the user asked the run to stop.
    bool KeepGoing() const { return !m_stop; }

private:
    std::function<QString(int)> m_className;
    Timing m_timing;
    Clock m_clock;
    bool m_started = false;
    qint64 m_startMs = 0;
    sched::RunProgress m_last;
    bool m_shown = false;
    bool m_stop = false;
    qint64 m_lastYieldMs = 0;
};
