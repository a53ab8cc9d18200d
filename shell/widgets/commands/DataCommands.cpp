/*
 * Runs the data area's commands against the main frame, the application's database and the
 * prompts. Connect hands each handler to the frame's command registry, which calls back into these
 * methods; a command that changes data checks the edit permission first. A restore that succeeds
 * and the demonstration clearing both end by closing the window: the restore closes it directly,
 * and the clearing queues a close.
 */
#include "shell/widgets/commands/DataCommands.h"

#include "shell/core/CourseApp.h"
#include "shell/core/ShellTexts.h"
#include "shell/core/backup/BackupCommands.h"
#include "shell/core/backup/DatabaseFiles.h"
#include "school/store/FileNames.h"
#include "shell/widgets/PppView.h"
#include "shell/core/frame/CommandIds.h"
#include "shell/widgets/MainFrame.h"
#include "shell/widgets/commands/CommandRegistry.h"
#include "platform/core/Prompts.h"
#include "view/core/CourseModel.h"
#include "view/core/IShellView.h"
#include "view/core/ViewTexts.h"
#include "view/core/weeks/TimetableClearing.h"
#include "view/core/weeks/WeeksTexts.h"
#include "view/widgets/CourseView.h"
#include "view/widgets/weeks/CourseClearDlg.h"

#include <QAction>
#include <QCursor>
#include <QDate>
#include <QGuiApplication>
#include <QMenu>
#include <QMetaObject>

void CDataCommands::Connect()
{
    // The registry asserts on a repeated id, so Connect runs only once.
    m_frame.Commands().Register({
        {CommandId::Backup, [this] { Backup(); }},
        {CommandId::Restore, [this] { Restore(); }},
        {CommandId::RestoreAuto, [this] { RestoreFromDailyCopy(); }},
        {CommandId::AutoBackup, [this] { ToggleAutoBackup(); }},
        {CommandId::DeleteTimetable, [this] { DeleteTimetable(); }},
        {CommandId::PaneDemoData, [this] { DataPane(); }},
    });
}

void CDataCommands::DeleteTimetable()
{
    CCourseView* view = m_frame.CourseView();
    if (!view)
        return;
    CCourseModel& model = view->Model();
    // With no classes there is nothing to clear, and this warning comes before the permission
    // question.
    if (model.State().totalClassCount == 0) {
        m_prompts.Message(ViewTexts::NoClassesWarning, ViewTexts::NoClassesCaption, IPrompts::Icon::Warning);
        return;
    }
    if (!m_frame.CheckEditPermission())
        return;
    CCourseClearDlg dialog(&m_frame);
    if (dialog.exec() != QDialog::Accepted)
        return;
    // The dialog's choices are converted to the clearing's range and content; the grid is redrawn
    // only when the clearing reports success.
    if (TimetableClearing::Clear(model, m_prompts, ClearRange(dialog.Range()), ClearContent(dialog.Content())))
        view->RedrawTimetable();
}

void CDataCommands::DataPane()
{
    // Once a marker is stored, the pane shows the data menu instead of offering the clearing
    // again.
    if (!m_app.DemoMarker().isEmpty()) {
        // The data-maintenance menu: the data menu's commands and deleting the timetable.
        auto* menu = new QMenu(ShellTexts::MenuData, &m_frame);
        // Each click builds a new menu, which deletes itself when it closes.
        menu->setAttribute(Qt::WA_DeleteOnClose);
        for (int id : {CommandId::Backup, CommandId::Restore, CommandId::AutoBackup, CommandId::RestoreAuto,
                       CommandId::DeleteTimetable})
            if (QAction* action = m_frame.Action(id))
                menu->addAction(action);
        // The menu opens 60 pixels left of and 140 pixels above the cursor.
        menu->popup(QCursor::pos() - QPoint(60, 140));
        return;
    }
    if (!m_prompts.YesNo(WeeksTexts::DemoClearQuestion, WeeksTexts::DemoClearCaption) || !m_frame.CheckEditPermission())
        return;
    // A marker beginning with "1" runs the first-run setup at the next start.
    const QString marker = QStringLiteral("1") + QDate::currentDate().toString(QStringLiteral("yyyyMMdd"));
    // The frame is disabled and the wait cursor shown only around the clearing. Both are undone
    // before the result is checked, so a failed clearing leaves the window usable.
    m_frame.setEnabled(false);
    QGuiApplication::setOverrideCursor(Qt::WaitCursor);
    const bool cleared = TimetableClearing::ClearDemonstrationData(m_app.Database(), m_prompts, marker);
    QGuiApplication::restoreOverrideCursor();
    m_frame.setEnabled(true);
    if (!cleared)
        return;
    // The marker is stored only after a successful clearing.
    m_app.DemoMarkerRef() = marker;
    // The start snapshot is the cleared school from now on, so that no roll-back and no
    // pending class names can bring the demonstration data back.
    m_frame.LeftPane()->DropTreeNameEdits();
    QString error;
    // A failed snapshot copy only warns; the clearing still stands.
    if (!DatabaseFiles::CopyOpenDatabase(m_app.Database(),
                                         DatabaseFiles::PathIn(m_app.ProgramDir(), FileNames::StartSnapshot), &error,
                                         AtomicFile::Reach::ProgramFiles))
        m_prompts.Message(ShellTexts::SnapshotRefreshFailed, ShellTexts::HintCaption, IPrompts::Icon::Warning);
    m_prompts.Message(WeeksTexts::DemoCleared, WeeksTexts::DemoClearCaption);
    // The run's changes are gone with the data: the close asks nothing about them, nor about an
    // unsaved week of the data that are gone.
    CCourseModel& model = m_frame.CourseView()->Model();
    // The week is discarded rather than saved, since it belongs to the cleared data.
    if (model.IsDirty())
        model.SaveOrDiscardChanges(false);
    if (m_app.m_shellView)
        m_app.m_shellView->ForgetChangesOfRun();
    // The close is queued, so the window closes from the event loop after this handler has
    // returned.
    QMetaObject::invokeMethod(&m_frame, "close", Qt::QueuedConnection);
}

void CDataCommands::Backup()
{
    if (m_frame.CheckEditPermission())
        BackupCommands::Backup(m_app.Database(), m_prompts);
}

void CDataCommands::Restore()
{
    restoreWith(&BackupCommands::RestoreFromPick);
}

void CDataCommands::RestoreFromDailyCopy()
{
    restoreWith(&BackupCommands::RestoreFromDailyCopy);
}

void CDataCommands::restoreWith(RestoreStep step)
{
    if (!m_frame.CheckEditPermission())
        return;
    const auto outcome = step(m_app.Database(), m_app.m_shellView, m_app.ProgramDir(), m_prompts);
    // Any other outcome keeps the window open.
    if (outcome == BackupCommands::RestoreOutcome::Done || outcome == BackupCommands::RestoreOutcome::NotReopened)
        m_frame.CloseDirectly();
}

void CDataCommands::ToggleAutoBackup()
{
    m_frame.SetAutoBackup(!m_frame.AutoBackup());
    // The check mark is read back from the frame, so it shows the switch as the frame holds it.
    m_frame.Action(CommandId::AutoBackup)->setChecked(m_frame.AutoBackup());
}
