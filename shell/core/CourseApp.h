#pragma once

#include "platform/core/Database.h"
#include "school/store/SettingsRows.h"

#include <QString>

#include <array>

class IShellView;
class IFirstRunCommands;
class CMainFrame;
class CPppView;
class CPropertyView;
class CCourseView;

// The one application object: the database connection, the program folder, the settings
// texts and the windows that the subsystems reach through it.
class CCourseApp {
public:
    CCourseApp();
    ~CCourseApp();
    CCourseApp(const CCourseApp&) = delete;
    CCourseApp& operator=(const CCourseApp&) = delete;

    // The application object of this run; null before one is made.
    static CCourseApp* Instance();

    CDatabase& Database() { return m_db; }
    QString ProgramDir() const { return m_programDir; }
    // Also guards the database, its copies and the instance lock in folder against every file
    // the user writes.
    void SetProgramDir(const QString& folder);

    // Col2 of settings rows 1 to 7 (index 0 is row 1).
    std::array<QString, 7> m_settingsTexts;
    QString EditPassword() const { return m_settingsTexts[0]; }
    void SetEditPassword(const QString& stored) { m_settingsTexts[0] = stored; }
    QString DemoMarker() const { return m_settingsTexts[5]; }
    QString& DemoMarkerRef() { return m_settingsTexts[5]; }
    // Fills the settings texts from the open database.
    void LoadSettingsTexts();

    bool m_customClassNames = false;

    IShellView* m_shellView = nullptr;
    // The framework dialog and the teacher wizard, for the first run; set by the setup subsystem.
    IFirstRunCommands* m_firstRunCommands = nullptr;
    CMainFrame* m_mainFrame = nullptr;
    CPppView* m_pppView = nullptr;
    CCourseView* m_courseView = nullptr;
    CPropertyView* m_propertyView = nullptr;

    // Stores rows 1 to 7 in one transaction, as a change of the school's data of the view when
    // there is one; the run counts as changed once they are committed.
    void SaveFrameworkNumbers(const FrameworkNumbers& numbers);

private:
    CDatabase m_db;
    QString m_programDir;
};
