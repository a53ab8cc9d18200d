#include "shell/widgets/MainWiring.h"

#include "platform/core/Prompts.h"
#include "platform/widgets/MSFlexGrid.h"
#include "view/core/ModelBridge.h"
#include "shell/core/CourseApp.h"
#include "school/store/FileNames.h"
#include "shell/core/ShellTexts.h"
#include "shell/core/frame/CommandIds.h"
#include "shell/core/frame/CommandStates.h"
#include "shell/widgets/DesktopOpen.h"
#include "shell/widgets/MainFrame.h"
#include "shell/widgets/MainWiringTexts.h"
#include "shell/widgets/PppView.h"
#include "shell/widgets/PropertyView.h"
#include "shell/widgets/StatusPane.h"
#include "platform/widgets/TiShiWnd.h"
#include "platform/widgets/XInfoTip.h"
#include "view/widgets/CourseView.h"

#include <QApplication>
#include <QCursor>
#include <QDateTime>
#include <QDir>
#include <QMenu>

namespace {

const QColor MarkersOnColour(0, 0, 0);
const QColor MarkersOffColour(128, 128, 128);
const QPoint ModePopupOffset(60, 70);
constexpr int TipAboveCursor = 10;
constexpr int CursorTipColour = 3;

// The wait cursor for the length of a run, also when the run throws.
struct WaitCursor {
    WaitCursor() { QApplication::setOverrideCursor(Qt::WaitCursor); }
    ~WaitCursor() { QApplication::restoreOverrideCursor(); }
    WaitCursor(const WaitCursor&) = delete;
    WaitCursor& operator=(const WaitCursor&) = delete;
};

} // namespace

CMainWiring::CMainWiring(CMainFrame& frame, CCourseApp& app, IProfile& profile, IPrompts& prompts)
    : m_frame(frame),
      m_app(app),
      m_profile(profile),
      m_prompts(prompts),
      m_binding(frame.CourseView()->Model()),
      m_random(uint32_t(QDateTime::currentSecsSinceEpoch()))
{
}

void CMainWiring::Start()
{
    if (m_started)
        return;
    m_started = true;
    CCourseView* view = m_frame.CourseView();
    CPppView* pane = m_frame.LeftPane();
    CPropertyView* right = m_frame.RightPane();
    const QString folder = m_app.ProgramDir();

    // The view is the frame's shell view from its first showing on, so that the status panes
    // it sets up at the end of its start read its mouse mode.
    m_frame.SetShellView(view);
    pane->SetFolder(folder);

    CourseViewServices services;
    services.db = &m_app.Database();
    services.profile = &m_profile;
    services.host = &m_frame;
    services.leftPane = pane;
    services.prompts = &m_prompts;
    services.random = &m_random;
    services.treeSink = pane;
    services.programFolder = folder;
    services.hideLeftPane = [pane] { pane->hide(); };
    services.initStatusPanes = [this] { m_frame.InitStatusPanes(); };
    view->resetMergeProperty = [right] { right->ResetMergeProperty(); };
    view->OnInitialUpdate(services);
    right->OnInitialUpdate(view, &m_profile);

    m_binding.showInfoTip = [this](const QString& text, int position) { ShowInfoTip(text, position); };
    pane->SetView(&m_binding);

    m_frame.m_viewValues = [view] { return view->GetProfileValues(); };
    m_frame.m_saveTreeNames = [this, pane] { pane->SaveTreeNames(m_prompts); };
    m_frame.m_showHint = [view](const QString& text) {
        CTiShiWnd* hint = view->HintWindow();
        if (!hint)
            return;
        if (text.isEmpty())
            hint->hide();
        else
            hint->ShowText(text);
    };
    m_frame.m_uiState = [view, right] {
        const CCourseModel& m = view->Model();
        UiState s;
        s.viewMode = m.State().viewMode;
        s.displayOption = m.State().settings.classShow;
        s.customNamesShown = m.State().customNamesShown;
        s.roomsFollowDrag = m.State().roomsFollowDrag != 0;
        s.smallGridSync = right->Synchronising();
        return s;
    };

    connect(&m_frame, &CMainFrame::commandTriggered, this, [this](int id) {
        Execute(id);
        m_frame.RefreshCommandStates();
    });
    connect(&m_frame, &CMainFrame::mouseModeForced, this, [view](int mode) { view->Model().SetMouseMode(mode); });
    connect(&m_frame, &CMainFrame::tabSwitchingAllowed, pane, &CPppView::EnableTabSwitching);
    // A week shown anew may change what the commands allow (class or teacher view, unsaved).
    connect(view, &CCourseView::WeekShown, &m_frame, &CMainFrame::RefreshCommandStates);

    addDropDownCommands();
    m_frame.RefreshCommandStates();
}

void CMainWiring::addDropDownCommands()
{
    for (int i = 0; i < MainWiringIds::DisplayOptionCount; ++i) {
        QAction* action = m_frame.AddMenuCommand(2, MainWiringIds::DisplayOptionFirst + i,
                                                 MainWiringTexts::DisplayOptions[i]);
        action->setCheckable(true);
    }
    m_frame.Action(CommandId::EditMode)->setCheckable(true);
    QAction* preTerm = m_frame.AddMenuCommand(0, CommandId::PreTerm, MainWiringTexts::PreTermScheduling);
    QAction* daily = m_frame.AddMenuCommand(0, CommandId::Daily, MainWiringTexts::DailyManagement);
    preTerm->setCheckable(true);
    daily->setCheckable(true);
    // Double-clicking the mode pane offers the same two commands.
    m_modePopup = new QMenu(&m_frame);
    m_modePopup->addAction(daily);
    m_modePopup->addAction(preTerm);
    m_frame.AddMenuCommand(0, MainWiringIds::ComplianceReport, MainWiringTexts::ComplianceReport);
    m_frame.AddMenuCommand(0, MainWiringIds::CustomClassNames, MainWiringTexts::CustomClassNames)->setCheckable(true);
}

bool CMainWiring::Execute(int commandId)
{
    if (!m_started)
        return false;
    if (commandId >= MainWiringIds::DisplayOptionFirst
        && commandId < MainWiringIds::DisplayOptionFirst + MainWiringIds::DisplayOptionCount) {
        ShowDisplayOption(commandId - MainWiringIds::DisplayOptionFirst);
        return true;
    }
    switch (commandId) {
    case CommandId::EditMode:
        ToggleEditMode();
        return true;
    case CommandId::PreTerm:
    case CommandId::Daily:
        SwitchPreTermMode(commandId == CommandId::PreTerm);
        return true;
    case CommandId::PaneMode:
        showModePopup();
        return true;
    case CommandId::Save:
        SaveChanges();
        return true;
    case CommandId::Discard:
        DiscardChanges();
        return true;
    case CommandId::AutoSchedule:
        return RunAutoScheduling();
    case CommandId::ClassStyle: {
        const CCourseModel& m = m_frame.CourseView()->Model();
        if (m.GetViewMode() != ViewMode::Class)
            return false;
        ShowDisplayOption((m.State().settings.classShow + 1) % MainWiringIds::DisplayOptionCount);
        return true;
    }
    case CommandId::PaneMarks:
        ToggleMarkers();
        return true;
    case MainWiringIds::ComplianceReport:
        WriteComplianceReport();
        return true;
    case MainWiringIds::CustomClassNames:
        ToggleClassNameEditing();
        return true;
    default:
        return false;
    }
}

void CMainWiring::ToggleEditMode()
{
    CCourseView* view = m_frame.CourseView();
    const bool on = !view->EditMode();
    view->SetEditMode(on);
    if (on) {
        if (!m_frame.AskEditPassword()) {
            view->SetEditMode(false);
            return;
        }
        view->EnterEditMode();
    } else if (!view->LeaveEditMode()) {
        // The save failed and said why; edit mode stays on so that the week can be saved again.
        view->SetEditMode(true);
    }
    view->setFocus();
}

void CMainWiring::SwitchPreTermMode(bool preTerm)
{
    if (!m_frame.AskEditPassword())
        return;
    m_frame.SetPreTermMode(preTerm ? 1 : 0);
    m_frame.ShowPreTermMode();
    m_frame.CourseView()->Relayout();
}

void CMainWiring::showModePopup()
{
    m_frame.ApplyCommandStates();
    m_modePopup->popup(QCursor::pos() - ModePopupOffset);
}

void CMainWiring::SaveChanges()
{
    // The button may have been pressed before its state was refreshed.
    if (!ComputeCommandStates(m_frame.CurrentUiState()).commands.value(CommandId::Save).enabled)
        return;
    if (!m_prompts.YesNo(MainWiringTexts::ConfirmSave, ShellTexts::HintCaption, IPrompts::Icon::Question))
        return;
    CCourseView* view = m_frame.CourseView();
    view->Model().SaveOrDiscardChanges(true);
    view->RedrawTimetable();
}

void CMainWiring::DiscardChanges()
{
    if (!ComputeCommandStates(m_frame.CurrentUiState()).commands.value(CommandId::Discard).enabled)
        return;
    CCourseView* view = m_frame.CourseView();
    view->Model().SaveOrDiscardChanges(false);
    view->RedrawTimetable();
}

void CMainWiring::ShowDisplayOption(int option)
{
    m_frame.CourseView()->SetDisplayOption(option);
}

void CMainWiring::ToggleMarkers()
{
    CCourseView* view = m_frame.CourseView();
    const CCourseModel& m = view->Model();
    if (m.GetViewMode() != ViewMode::Teacher && m.GetViewMode() != ViewMode::Class) {
        m_frame.ShowPromptText(MainWiringTexts::MarkersOnlyInClassAndTeacherViews, 2);
        return;
    }
    const bool on = m.State().markersOn == 0;
    view->SetMarkersOn(on);
    m_frame.Pane(CommandId::PaneMarks)->SetTextColour(on ? MarkersOnColour : MarkersOffColour);
}

bool CMainWiring::RunAutoScheduling()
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
        ShowDisplayOption(2);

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

void CMainWiring::repaintAfterRun()
{
    CCourseView* view = m_frame.CourseView();
    // A grade or school run ends on another class than it began with.
    view->ChoosersChanged();
    view->ControlsChanged();
    view->RedrawTimetable();
    view->PlanListChanged();
    view->Model().SyncClassTreeSelection();
}

void CMainWiring::ToggleClassNameEditing()
{
    if (!m_frame.m_classNameEditing && !m_frame.CheckEditPermission())
        return;
    m_app.m_customClassNames = true;
    m_frame.m_classNameEditing = !m_frame.m_classNameEditing;
    m_frame.LeftPane()->EnableClassTreeLabelEdit(m_frame.m_classNameEditing);
}

void CMainWiring::WriteComplianceReport()
{
    const QString path = sched::WriteModelComplianceReport(m_frame.CourseView()->Model(),
                                                            QDir(m_app.ProgramDir()).filePath(FileNames::ExportFolder));
    if (!path.isEmpty())
        OpenWithDesktop(path);
}

void CMainWiring::ShowInfoTip(const QString& text, int position)
{
    CCourseView* view = m_frame.CourseView();
    CXInfoTip* tip = view->InfoTip();
    if (!tip)
        return;
    if (position < 0 || position > 3) {
        tip->Show(text, CursorTipColour, QCursor::pos() - QPoint(0, TipAboveCursor));
        return;
    }
    const QRect cell = view->GetCurrentCellRect();
    const QPoint at = cell.topLeft() + QPoint(cell.width() / 3, cell.height() / 3);
    tip->Show(text, position, view->Grid()->mapToGlobal(at));
}
