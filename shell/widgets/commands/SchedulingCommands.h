#pragma once

class CCourseApp;
class CMainFrame;
class CRandom;

// The scheduling area: the automatic run and the compliance report.
class CSchedulingCommands {
public:
    CSchedulingCommands(CMainFrame& frame, CCourseApp& app, CRandom& random)
        : m_frame(frame), m_app(app), m_random(random)
    {
    }

    // Adds the report to the system menu and registers the area's handlers; runs once.
    void Connect();

    // "开始自动排课": in the class or teacher view, edit mode, pre-term only. FALSE when the
    // command is not available or the run did not complete.
    bool RunAutoScheduling();
    void WriteComplianceReport();

private:
    void repaintAfterRun();

    CMainFrame& m_frame;
    CCourseApp& m_app;
    CRandom& m_random;
};
