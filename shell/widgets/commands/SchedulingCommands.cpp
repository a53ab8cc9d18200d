#include "shell/widgets/commands/SchedulingCommands.h"

#include "platform/core/Database.h"
#include "platform/core/Prompts.h"
#include "platform/core/Random.h"
#include "school/store/FileNames.h"
#include "shell/core/CourseApp.h"
#include "shell/core/ShellTexts.h"
#include "shell/core/frame/CommandIds.h"
#include "shell/core/frame/CommandStates.h"
#include "shell/core/run/RunPrompts.h"
#include "shell/widgets/DesktopOpen.h"
#include "shell/widgets/MainFrame.h"
#include "shell/widgets/RunProgressDlg.h"
#include "shell/widgets/commands/CommandRegistry.h"
#include "shell/widgets/commands/CommandTexts.h"
#include "view/core/ModelBridge.h"
#include "view/core/rules/RulesCommand.h"
#include "view/widgets/CourseView.h"
#include "scheduling/widgets/SheetOrderDlg.h"
#include "platform/core/Database.h"
#include "platform/core/Prompts.h"
#include "scheduling/core/rules/RulesTexts.h"

#include <QApplication>
#include <QDialog>
#include <QDateTime>
#include <QDir>
#include <QPointer>

#include <memory>
#include <optional>

namespace {

// The wait cursor for the length of a run, also when the run throws.
struct WaitCursor {
    WaitCursor() { QApplication::setOverrideCursor(Qt::WaitCursor); }
    ~WaitCursor()
    {
        if (!m_lifted)
            QApplication::restoreOverrideCursor();
        else if (m_window)
            m_window->unsetCursor();
    }
    // While a progress dialog is up, the wait cursor stays over the given window only, so that
    // the dialog's button looks like one.
    void KeepOver(QWidget* window)
    {
        if (m_lifted)
            return;
        m_lifted = true;
        m_window = window;
        m_window->setCursor(Qt::WaitCursor);
        QApplication::restoreOverrideCursor();
    }
    WaitCursor(const WaitCursor&) = delete;
    WaitCursor& operator=(const WaitCursor&) = delete;

private:
    bool m_lifted = false;
    QPointer<QWidget> m_window;
};

// The model's prompts for the length of a run, given back also when the run throws.
class PromptsForRun {
public:
    PromptsForRun(CCourseModel& model, IPrompts* prompts) : m_model(model), m_saved(model.State().prompts)
    {
        m_model.SetPrompts(prompts);
    }
    ~PromptsForRun() { m_model.SetPrompts(m_saved); }
    PromptsForRun(const PromptsForRun&) = delete;
    PromptsForRun& operator=(const PromptsForRun&) = delete;

private:
    CCourseModel& m_model;
    IPrompts* m_saved;
};

} // namespace

void CSchedulingCommands::Connect()
{
    m_frame.Commands().Register({
        {CommandId::AutoSchedule, [this] { RunAutoScheduling(); }},
        {CommandId::ComplianceReport, [this] { WriteComplianceReport(); }},
        {CommandId::SchedulingRules, [this] { EditRules(); }},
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
    if (model.GetViewMode() == ViewMode::Teacher &&
        (!model.HasTeacherWeek() || model.State().shownWeek != WeekKind::Teacher))
        return false;
    // Rooms on show would hide the lessons the run places.
    if (model.State().settings.classShow == 3)
        view->SetDisplayOption(2);

    sched::SchedulerHooks hooks;
    hooks.status = [this](const QString& text) { m_frame.ShowPromptText(text, 2); };
    hooks.hintWindow = [this](const QString& text) { m_frame.ShowPromptText(text, 1); };
    bool ok = false;
    QString failure;
    {
        WaitCursor wait;
        // The run stays on this thread (the model's weeks are worked on in place): a long one
        // shows its progress and yields to the event loop now and then, behind a modal dialog.
        const sched::SchoolData school = sched::SchoolFromModel(model);
        RunProgressGate gate([&school](int ordinal) { return school.displayName(ordinal, true); },
                             m_progressTiming, m_progressClock);
        std::unique_ptr<CRunProgressDlg> dialog;
        // The run's questions and messages come up with the dialog gone.
        std::optional<RunPrompts> runPrompts;
        if (IPrompts* prompts = model.State().prompts)
            runPrompts.emplace(*prompts, [&dialog] {
                if (dialog)
                    dialog->hide();
            });
        const PromptsForRun promptsForRun(model, runPrompts ? &*runPrompts : nullptr);
        hooks.progress = [&](const sched::RunProgress& progress) {
            const RunProgressGate::Step step = gate.Report(progress);
            if (step.show) {
                dialog = std::make_unique<CRunProgressDlg>(&m_frame);
                QObject::connect(dialog.get(), &CRunProgressDlg::stopRequested, dialog.get(), [&] {
                    gate.RequestStop();
                    // The run ends at once; its message comes without the dialog behind it.
                    dialog->hide();
                });
                wait.KeepOver(&m_frame);
                dialog->show();
            }
            if (step.yield && dialog && dialog->isVisible()) {
                dialog->ShowProgress(gate.Label(), gate.Completed(), gate.Total());
                QCoreApplication::processEvents();
            }
            return gate.KeepGoing();
        };
        m_random.Seed(uint32_t(QDateTime::currentSecsSinceEpoch()));
        try {
            ok = sched::RunAutoScheduling(model, m_random, hooks);
        } catch (const DbError& e) {
            // The stored rows could not be read: the run never started, so the model goes
            // back to interactive checks and nothing of the stored data changed.
            model.SetCheckMode(sched::Interactive);
            failure = e.message();
        }
    }
    repaintAfterRun();
    if (!failure.isEmpty())
        m_frame.Prompts().Message(ShellTexts::CommandFailed.arg(failure), ShellTexts::AppTitle, IPrompts::Icon::Warning);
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
    view->Model().ReflectOnShowInTrees();
}

void CSchedulingCommands::WriteComplianceReport()
{
    QString path;
    try {
        path = sched::WriteModelComplianceReport(m_frame.CourseView()->Model(),
                                                 QDir(m_app.ProgramDir()).filePath(FileNames::ExportFolder));
    } catch (const DbError& e) {
        m_frame.Prompts().Message(ShellTexts::CommandFailed.arg(e.message()), ShellTexts::AppTitle,
                                  IPrompts::Icon::Warning);
        return;
    }
    // Without a program to show it the report would exist unseen: say where it is.
    if (!path.isEmpty() && !OpenWithDesktop(path))
        m_frame.Prompts().Message(ShellTexts::OpenFileFailed.arg(QDir::toNativeSeparators(path)),
                                  ShellTexts::AppTitle, IPrompts::Icon::Information);
}

bool CSchedulingCommands::EditRules()
{
    CCourseView* view = m_frame.CourseView();
    CCourseModel& model = view->Model();
    IPrompts* prompts = model.State().prompts;
    if (!model.State().db || !prompts)
        return false;
    ModelRulesHost host(model, m_profile);
    RulesCommand::Steps steps;
    steps.checkEditPermission = [this] { return m_frame.CheckEditPermission(); };
    steps.runDialog = [&](bool editable, bool* changed) {
        try {
            CSheetOrderDlg dlg(*model.State().db, host, *prompts, editable, &m_frame);
            if (dlg.exec() != QDialog::Accepted)
                return false;
            *changed = dlg.RulesChanged();
            return true;
        } catch (const DbError& e) {
            prompts->Message(RulesTexts::LoadFailed + e.message(), RulesTexts::SaveFailedCaption, IPrompts::Icon::Warning);
            return false;
        }
    };
    steps.writeReport = [this, view] {
        WaitCursor wait;
        view->ChoosersChanged();
        WriteComplianceReport();
    };
    const bool ok = RulesCommand::Run(model, steps);
    if (ok) {
        view->ChoosersChanged();
        view->ControlsChanged();
        view->RedrawTimetable();
    }
    return ok;
}
