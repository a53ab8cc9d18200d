#pragma once

#include "shell/core/run/RunProgressGate.h"

class CCourseApp;
class CMainFrame;
class CRandom;
class IProfile;

// The scheduling area: the automatic run, the rules dialog and the compliance report.
class CSchedulingCommands {
public:
    CSchedulingCommands(CMainFrame& frame, CCourseApp& app, CRandom& random, IProfile* profile = nullptr)
        : m_frame(frame), m_app(app), m_random(random), m_profile(profile)
    {
    }

    // Adds the report to the system menu and registers the area's handlers; runs once.
    void Connect();

    // "开始自动排课": in the class or teacher view, edit mode, pre-term only. FALSE when the
    // command is not available or the run did not complete.
    bool RunAutoScheduling();
    void WriteComplianceReport();
    // "排课 规则": the rules dialog, editable with the edit permission; after OK the view
    // rereads the rules, and a change offers the school check. TRUE when it ended with OK.
    bool EditRules();

    // When a long grade or school run shows its progress dialog; tests show it at once.
    void SetProgressTiming(RunProgressGate::Timing timing) { m_progressTiming = timing; }
    // The clock of that delay; tests set the time themselves.
    void SetProgressClock(RunProgressGate::Clock clock) { m_progressClock = std::move(clock); }

private:
    void repaintAfterRun();

    CMainFrame& m_frame;
    CCourseApp& m_app;
    CRandom& m_random;
    IProfile* m_profile;
    RunProgressGate::Timing m_progressTiming;
    RunProgressGate::Clock m_progressClock;
};
