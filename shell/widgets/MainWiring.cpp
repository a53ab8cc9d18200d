/*
 * Builds the command areas and their shared helpers, then links the panes and the frame in a fixed
 * order in Start. The shared helpers are the tree binding on the view's model and a random source
 * seeded from the clock. Start registers the view as the shell view, starts the view with a bundle
 * of services, then starts the right pane. It then fills the editing callbacks, the binding's
 * hooks, the frame's hook functions and the signal links. Last, every area registers its commands,
 * followed by one refresh of the command states. ShowInfoTip places the view's balloon at the
 * pointer or inside the current cell.
 */
#include "shell/widgets/MainWiring.h"

#include "view/widgets/weeks/RoomSubjectPainter.h"

#include "platform/widgets/MSFlexGrid.h"
#include "shell/core/CourseApp.h"
#include "shell/core/ShellTexts.h"
#include "platform/core/Prompts.h"
#include "shell/core/frame/CommandStates.h"
#include "shell/widgets/MainFrame.h"
#include "shell/widgets/PppView.h"
#include "shell/widgets/PropertyView.h"
#include "platform/widgets/TiShiWnd.h"
#include "platform/widgets/XInfoTip.h"
#include "shell/core/frame/CommandIds.h"
#include "shell/widgets/InputDlg.h"
#include "view/widgets/CourseView.h"
#include "view/widgets/output/TimetablePrinting.h"
#include "view/core/output/ExportFiles.h"
#include "view/core/output/OutputTexts.h"
#include "shell/widgets/SharedPrinter.h"
#include "view/widgets/ViewEditing.h"

#include <QCursor>
#include <QDateTime>
#include <QDir>

namespace {

// Pixels the pointer tip is raised above the cursor, subtracted from the screen position.
constexpr int TipAboveCursor = 10;
// Colour value handed to Show when the tip goes at the pointer rather than at a cell.
constexpr int CursorTipColour = 3;
} // namespace

// Members are built in header order, so m_random exists before m_scheduling takes it by reference,
// and m_binding needs the frame's course view to exist already. As a child of the frame, the
// wiring is deleted with it. The seed is the current seconds since the epoch cut to 32 bits.
CMainWiring::CMainWiring(CMainFrame& frame, CCourseApp& app, IProfile& profile, IPrompts& prompts)
    : QObject(&frame),
      m_frame(frame),
      m_app(app),
      m_profile(profile),
      m_prompts(prompts),
      m_binding(frame.CourseView()->Model()),
      m_random(uint32_t(QDateTime::currentSecsSinceEpoch())),
      m_edit(frame, prompts),
      m_scheduling(frame, app, m_random, &profile),
      m_data(frame, app, prompts),
      m_output(frame, app, profile, prompts),
      m_setup(frame, app, prompts),
      m_framework(frame, app, prompts),
      m_window(frame)
{
}

void CMainWiring::Start()
{
    // A second run would start the view again and repeat every connect, so each slot would fire
    // twice.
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
    // The left pane gets its folder and prompts before the view starts, since the view receives it
    // as both leftPane and treeSink.
    pane->SetFolder(folder);
    pane->SetPrompts(&m_prompts);

    // Pointers into the application, profile, frame and panes, plus the shared random source; the
    // two lambdas let the view hide the left pane and set up the status panes without knowing
    // those types.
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
    // Set before OnInitialUpdate, so the hook is already in place while the view starts.
    view->resetMergeProperty = [right] { right->ResetMergeProperty(); };
    view->OnInitialUpdate(services);
    right->OnInitialUpdate(view, &m_profile);
    // Runs after both panes have started, because its callbacks reach into the right and left
    // panes.
    connectEditing();

    // The binding's hooks are filled before SetView hands the binding to the left pane. The int
    // passed to showSubjectStatistics is ignored, and rooms and subjects are shown by the view's
    // room-subject painter.
    m_binding.showInfoTip = [this](const QString& text, int position) { ShowInfoTip(text, position); };
    m_binding.showRoomTimetable = [view](const QString& room, const QString& category) {
        view->RoomSubjects().ShowRoom(room, category);
    };
    m_binding.showSubjectStatistics = [view](const QString& group, const QString& subject, int) {
        view->RoomSubjects().ShowSubject(group, subject);
    };
    pane->SetView(&m_binding);

    // Hooks the frame calls at close: the view's display values, and the left pane's class-name
    // save using the wiring's prompts.
    m_frame.m_viewValues = [view] { return view->GetProfileValues(); };
    m_frame.m_saveTreeNames = [this, pane] { pane->SaveTreeNames(m_prompts); };
    // An empty text hides the hint and any other text shows it; without a hint window the call
    // does nothing.
    m_frame.m_showHint = [view](const QString& text) {
        CTiShiWnd* hint = view->HintWindow();
        if (!hint)
            return;
        if (text.isEmpty())
            hint->hide();
        else
            hint->ShowText(text);
    };
    // A fresh snapshot is read on each call; roomsFollowDrag counts as on for any nonzero value,
    // and the sync flag comes from the right pane.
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

    // Daily management's forced mouse mode goes straight into the model, and the frame's verdict
    // on unsaved work turns tab switching on or off.
    connect(&m_frame, &CMainFrame::mouseModeForced, this, [view](int mode) { view->Model().SetMouseMode(mode); });
    connect(&m_frame, &CMainFrame::tabSwitchingAllowed, pane, &CPppView::EnableTabSwitching);
    // A week shown anew may change what the commands allow (class or teacher view, unsaved).
    connect(view, &CCourseView::WeekShown, &m_frame, &CMainFrame::RefreshCommandStates);
    // So does every edit that marks the week unsaved, whichever path made it, and every change
    // of edit mode, view mode or scope: the toolbar follows at once, not at the next menu.
    connect(view, &CCourseView::ModeStateChanged, &m_frame, &CMainFrame::RefreshCommandStates);
    // The right pane's small grids show the teacher or room on show in its own view.
    connect(view, &CCourseView::ShownOwnerShown, right, [view, right] {
        // Only a teacher or room view with a non-empty name changes the owners; class and subject
        // views leave the small grids as they were.
        const CourseModelState& s = view->Model().State();
        if (s.viewMode == ViewMode::Teacher && !s.currentTeacher.isEmpty())
            right->SetSmallGridOwners(s.currentTeacher, SmallGridOwner::Teacher);
        else if (s.viewMode == ViewMode::Room && !s.currentRoom.isEmpty())
            right->SetSmallGridOwners(s.currentRoom, SmallGridOwner::Room);
    });

    // The order of the areas is the order of their items in the shared system menu.
    m_output.editTeacherData = [this] { m_setup.EditTeacherExtraData(); };
    // The teacher-data hook is set before the output area connects, so the hook already exists
    // when its commands are registered.
    m_output.Connect();
    m_edit.Connect();
    m_scheduling.Connect();
    m_setup.Connect();
    m_framework.Connect();
    m_data.Connect();
    m_window.Connect();
    // One refresh after every handler is registered, so the first toolbar state matches the view
    // just loaded.
    m_frame.RefreshCommandStates();
}

void CMainWiring::ShowInfoTip(const QString& text, int position)
{
    CCourseView* view = m_frame.CourseView();
    CXInfoTip* tip = view->InfoTip();
    if (!tip)
        return;
    // Any position outside 0 to 3, such as -1, puts the tip 10 pixels above the pointer in the
    // pointer colour.
    if (position < 0 || position > 3) {
        tip->Show(text, CursorTipColour, QCursor::pos() - QPoint(0, TipAboveCursor));
        return;
    }
    // The rectangle is mapped through the grid widget, so it is in the grid's coordinates. The tip
    // is anchored one third into the cell, and position doubles as its colour. For example, a cell
    // at (90, 40) sized 60 by 24 gives the point (110, 48) before mapping.
    const QRect cell = view->GetCurrentCellRect();
    const QPoint at = cell.topLeft() + QPoint(cell.width() / 3, cell.height() / 3);
    tip->Show(text, position, view->Grid()->mapToGlobal(at));
}

void CMainWiring::connectEditing()
{
    CCourseView* view = m_frame.CourseView();
    CPppView* pane = m_frame.LeftPane();
    CPropertyView* right = m_frame.RightPane();
    CViewEditing* editing = view->Editing();
    editing->setSmallGridOwners = [right](const QString& text, int kind) { right->SetSmallGridOwners(text, kind); };
    editing->markSmallGridCell = [right](int period, int day) { right->MarkSmallGridCell(period, day); };
    editing->showLeftTab = [pane](int tab) { pane->ShowTab(tab); };
    // The room's category is looked up in the left pane's room tree and is empty when no category
    // holds the room.
    editing->showRoom = [this, pane](const QString& room) {
        m_binding.ShowRoomTimetable(room, pane->CategoryOfRoom(room));
    };
    // Both run whatever handler an area registered for the command id, the same one the toolbar
    // triggers.
    editing->openTeacherWizard = [this] { m_frame.Commands().Dispatch(CommandId::AssignTeachers); };
    editing->smallGridSync = [this] { m_frame.Commands().Dispatch(CommandId::SmallGridSync); };
    // The PDF path is built from the program folder and the survey title. AimDirectPrint reports
    // whether output goes to that file. A failure is reported only when it came with a reason, and
    // a success is reported only when it went into the file, naming the path with native
    // separators.
    editing->printSurvey = [this, view] {
        const QString pdf = ExportFiles::DefaultExportPath(m_app.ProgramDir(), view->Model().State().surveyTitle,
                                                           OutputTexts::PdfSuffix);
        const bool toFile = AimDirectPrint(SharedPrinter(), pdf);
        QString why;
        if (!PrintSurveyPage(*view, SharedPrinter(), &why)) {
            if (!why.isEmpty())
                m_prompts.Message(ExportFiles::WriteFailureText(pdf, why), ShellTexts::HintCaption,
                                  IPrompts::Icon::Warning);
        } else if (toFile) {
            m_prompts.Message(OutputTexts::PrintedIntoFile.arg(QDir::toNativeSeparators(pdf)), ShellTexts::HintCaption,
                              IPrompts::Icon::Information);
        }
    };
    // Modal input dialog parented to the frame: cancelling yields nullopt, and OK yields the
    // dialog's text after editing.
    editing->askText = [this](const QString& caption, const QString& text, int limit,
                              bool editable) -> std::optional<QString> {
        CInputDlg dialog(m_prompts, &m_frame);
        dialog.m_prefix = caption;
        dialog.m_text = text;
        dialog.m_limit = limit;
        dialog.m_allowAnyCount = true;
        dialog.m_editable = editable;
        if (dialog.exec() != QDialog::Accepted)
            return std::nullopt;
        return dialog.m_text;
    };
}
