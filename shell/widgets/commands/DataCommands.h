#pragma once

#include "shell/core/backup/BackupCommands.h"

class CCourseApp;
class CMainFrame;
class IPrompts;

// The data area: backup, restore from a picked copy or from the daily copy, the
// automatic-backup switch, deleting the timetable and clearing the demonstration data.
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
    // "删除已排课表": the clear dialog, then the rows of the chosen classes by the chosen content.
    void DeleteTimetable();
    // Status pane 3: clears the demonstration data while they are there, else the data menu.
    void DataPane();

private:
    using RestoreStep = BackupCommands::RestoreOutcome (*)(CDatabase&, IShellView*, const QString&, IPrompts&);
    void restoreWith(RestoreStep step);

    CMainFrame& m_frame;
    CCourseApp& m_app;
    IPrompts& m_prompts;
};
