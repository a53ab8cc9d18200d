#include "shell/widgets/AppStartup.h"

#include "platform/core/Profile.h"
#include "shell/core/CourseApp.h"
#include "shell/core/ShellTexts.h"
#include "shell/core/backup/BackupCommands.h"
#include "shell/core/password/InitialPassword.h"
#include "shell/core/startup/DataFileCheck.h"
#include "shell/core/startup/DataFolder.h"
#include "shell/core/startup/FirstSetup.h"
#include "shell/core/startup/InstanceLock.h"
#include "shell/core/startup/StartupRules.h"
#include "shell/widgets/MainFrame.h"
#include "shell/widgets/MainWiring.h"
#include "shell/widgets/QtPrompts.h"
#include "shell/widgets/SplashWnd.h"

#include <QApplication>
#include <QDate>
#include <QDir>
#include <QScreen>
#include <QStandardPaths>

void SetProgramNames()
{
    QCoreApplication::setOrganizationName(QStringLiteral("VDSoft"));
    QCoreApplication::setApplicationName(QStringLiteral("kebiao"));
    // No display name: the desktop would append it to every window title, and each window's
    // title is already the program's own (the main window's begins with the program's title).
}

int RunProgram(QApplication& application)
{
    SetProgramNames();

    const QString programFolder = QCoreApplication::applicationDirPath();
    const QString dataFolder = DataFolder::Choose(
        programFolder, QStandardPaths::writableLocation(QStandardPaths::AppDataLocation));

    // Before any file is touched: a second instance ends silently; a lock that cannot be taken
    // at all is said, since nothing else would tell why no window comes.
    QtPrompts prompts;
    InstanceLock lock(dataFolder);
    switch (lock.Acquire()) {
    case InstanceLock::Outcome::Acquired:
        break;
    case InstanceLock::Outcome::HeldElsewhere:
        return 0;
    case InstanceLock::Outcome::Failed:
        prompts.Message(ShellTexts::LockFailed.arg(QDir::toNativeSeparators(lock.path()), lock.error()),
                        ShellTexts::AppTitle, IPrompts::Icon::Critical);
        return 1;
    }

    CSplashWnd::SetEnabled(StartupRules::SplashEnabledFor(QCoreApplication::arguments()));
    DataFolder::SeedFromProgramFolder(dataFolder, programFolder);
    DataFolder::RemoveBrokenCopies(dataFolder);
    QDir::setCurrent(dataFolder);

    SettingsProfile profile;
    CCourseApp app;
    app.SetProgramDir(dataFolder);
    DataFolder::EnsureExportFolder(dataFolder);
    if (!DataFileCheck::OpenDatabase(app.Database(), dataFolder, prompts))
        return 1;
    CDatabase::SetDefault(&app.Database());
    try {
        // The password a new database starts with belongs to what this run starts from.
        if (InstallInitialPasswordIfUnset(app.Database(), profile)
            && !BackupCommands::RefreshStartSnapshot(app.Database(), dataFolder))
            prompts.Message(ShellTexts::SnapshotRefreshFailed, ShellTexts::HintCaption, IPrompts::Icon::Warning);
        app.LoadSettingsTexts();
    } catch (const DbError& e) {
        prompts.Message(e.message(), ShellTexts::AppTitle, IPrompts::Icon::Critical);
        return 1;
    }

    CMainFrame frame(app, profile, prompts);
    prompts.SetParent(&frame);

    const QScreen* screen = QGuiApplication::primaryScreen();
    const auto placement = StartupRules::PlacementFor(screen ? screen->geometry().width() : 0);
    if (placement.maximised) {
        frame.showMaximized();
    } else {
        frame.resize(placement.size);
        if (screen)
            frame.move(screen->availableGeometry().center() - frame.rect().center());
        frame.show();
    }
    // The panes start on the shown window, so that the grid is laid out for its real size; the
    // view sets up the status panes at the end of its start.
    // The wiring is the frame's child and goes with it.
    (new CMainWiring(frame, app, profile, prompts))->Start();
    frame.repaint();
    CSplashWnd::RaiseCurrent();

    // The framework dialog and the teacher wizard come with the setup subsystem; until they
    // are registered with the application object the first run waits for them.
    if (app.m_shellView && app.m_firstRunCommands)
        FirstSetup::Run(app.Database(), app.DemoMarkerRef(), frame.PreTermModeRef(), *app.m_shellView,
                        *app.m_firstRunCommands, QDate::currentDate());

    return application.exec();
}
