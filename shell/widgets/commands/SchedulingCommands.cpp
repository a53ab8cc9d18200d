#include "shell/widgets/commands/SchedulingCommands.h"

#include "platform/core/Random.h"
#include "school/store/FileNames.h"
#include "shell/core/CourseApp.h"
#include "shell/core/frame/CommandIds.h"
#include "shell/core/frame/CommandStates.h"
#include "shell/widgets/DesktopOpen.h"
#include "shell/widgets/MainFrame.h"
#include "shell/widgets/commands/CommandRegistry.h"
#include "shell/widgets/commands/CommandTexts.h"
#include "view/core/ModelBridge.h"
#include "view/widgets/CourseView.h"

#include <QApplication>
#include <QDateTime>
#include <QDir>

namespace {

// The wait cursor for the length of a run, also when the run throws.
struct WaitCursor {
    WaitCursor() { QApplication::setOverrideCursor(Qt::WaitCursor); }
    ~WaitCursor() { QApplication::restoreOverrideCursor(); }
    WaitCursor(const WaitCursor&) = delete;
    WaitCursor& operator=(const WaitCursor&) = delete;
};

} // namespace

void CSchedulingCommands::Connect()
{
    m_frame.Commands().Register({
        {CommandId::AutoSchedule, [this] { RunAutoScheduling(); }},
        {CommandId::ComplianceReport, [this] { WriteComplianceReport(); }},
    });
}

bool CSchedulingCommands::RunAutoScheduling()
{
    // The toolbar button may have been pressed before its state was refreshed: the command
    // state function decides, as it does for the button.
    const CommandStates states = ComputeCommandStates(m_frame.CurrentUiState());
    if (!states.commands.value(CommandId::AutoSchedule).enabled)
        return false;
    CCourseView* view = m_frame.CourseView();
    CCourseModel& model = view->Model();
    // A teacher run starts from the teacher's week; until that week can be built, the grid
    // still holds a class week, which the run must not fill with the teacher's lessons.
    if (model.GetViewMode() == ViewMode::Teacher && !model.HasTeacherWeek())
        return false;
    // Rooms on show would hide the lessons the run places.
    if (model.State().settings.classShow == 3)
        view->SetDisplayOption(2);

    sched::SchedulerHooks hooks;
    hooks.status = [this](const QString& text) { m_frame.ShowPromptText(text, 2); };
    hooks.hintWindow = [this](const QString& text) { m_frame.ShowPromptText(text, 1); };
    bool ok = false;
    {
        WaitCursor wait;
        m_random.Seed(uint32_t(QDateTime::currentSecsSinceEpoch()));
        ok = sched::RunAutoScheduling(model, m_random, hooks);
    }
    repaintAfterRun();
    return ok;
}

void CSchedulingCommands::repaintAfterRun()
{
    CCourseView* view = m_frame.CourseView();
    // A grade or school run ends on another class than it began with.
    view->ChoosersChanged();
    view->ControlsChanged();
    view->RedrawTimetable();
    view->PlanListChanged();
    view->Model().SyncClassTreeSelection();
}

void CSchedulingCommands::WriteComplianceReport()
{
    const QString path = sched::WriteModelComplianceReport(m_frame.CourseView()->Model(),
                                                            QDir(m_app.ProgramDir()).filePath(FileNames::ExportFolder));
    if (!path.isEmpty())
        OpenWithDesktop(path);
}
