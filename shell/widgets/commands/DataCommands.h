#pragma once

#include "shell/core/backup/BackupCommands.h"

class CCourseApp;
class CMainFrame;
class IPrompts;

// The data area: backup, restore from a picked copy or from the daily copy, and the
// automatic-backup switch.
class CDataCommands {
public:
    CDataCommands(CMainFrame& frame, CCourseApp& app, IPrompts& prompts) : m_frame(frame), m_app(app), m_prompts(prompts) {}

    // Registers the area's handlers; runs once.
    void Connect();

    void Backup();
    // A restore that replaced the database closes the window without the close sequence.
    void Restore();
    void RestoreFromDailyCopy();
    void ToggleAutoBackup();

private:
    using RestoreStep = BackupCommands::RestoreOutcome (*)(CDatabase&, IShellView*, const QString&, IPrompts&);
    void restoreWith(RestoreStep step);

    CMainFrame& m_frame;
    CCourseApp& m_app;
    IPrompts& m_prompts;
};
