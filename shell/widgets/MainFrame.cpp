/*
 * Builds the main window: a text-only toolbar whose commands partly carry drop-down menus, a
 * status bar with a prompt label and four double-clickable panes, and three splitter columns
 * holding the left pane, the course view and the property view. Every toolbar, menu and pane
 * command emits commandTriggered, which dispatches through m_commands and then recomputes command
 * states from the current UI state. The view registers later through SetShellView; until then the
 * frame falls back on defaults, and a close runs CloseSequence against a do-nothing view before
 * the database is closed.
 */
#include "shell/widgets/MainFrame.h"

#include "shell/widgets/commands/MenuLayout.h"

#include "platform/core/Profile.h"
#include "platform/core/Prompts.h"
#include "shell/core/CourseApp.h"
#include "shell/core/ShellTexts.h"
#include "shell/core/backup/CloseSequence.h"
#include "platform/core/ProfileValues.h"
#include "platform/core/ProfileKeys.h"
#include "shell/core/frame/CommandIds.h"
#include "shell/core/frame/FrameRules.h"
#include "school/store/SettingsRows.h"
#include "shell/widgets/PassWordDlg.h"
#include "shell/widgets/PppView.h"
#include "shell/widgets/PropertyView.h"
#include "shell/widgets/SplashWnd.h"
#include "shell/widgets/StatusPane.h"
#include "view/core/ViewTexts.h"
#include "view/widgets/CourseView.h"

#include <QCloseEvent>
#include <QCoreApplication>
#include <QDate>
#include <QLabel>
#include <QMenu>
#include <QSplitter>
#include <QStatusBar>
#include <QToolBar>
#include <QToolButton>

namespace {
const QColor PaneGrey(220, 220, 220);
const QColor DimText(128, 128, 128);
constexpr QSize ToolButtonSize(69, 30);
constexpr int ColumnHeight = 500;
} // namespace

CMainFrame::CMainFrame(CCourseApp& app, IProfile& profile, IPrompts& prompts, QWidget* parent)
    : QMainWindow(parent), m_app(app), m_profile(profile), m_prompts(prompts)
{
    // No menu bar: the menus are the toolbar's drop-down lists and the panes' pop-up menus.
    setWindowTitle(ShellTexts::AppTitle);
    createToolBar();
    createStatusBar();
    // A failure a command reports is shown as a warning box, its text wrapped in the view's
    // action-failed message.
    m_commands.SetFailureReport([this](const QString& text) {
        // The last line knows neither the failure's kind nor what the command wrote before it.
        m_prompts.Message(ViewTexts::ActionFailed.arg(text), ShellTexts::AppTitle, IPrompts::Icon::Warning);
    });
    // Every command passes through here, so the enabled and checked states are refreshed after
    // each one, whatever it changed.
    connect(this, &CMainFrame::commandTriggered, this, [this](int id) {
        m_commands.Dispatch(id);
        RefreshCommandStates();
    });
    createColumns();
    // The splash is shown only once the columns exist; RunProgram raises it again after the wiring
    // has started.
    CSplashWnd::ShowSplash(this);
    // A missing key reads as 0, so a first run starts in daily mode without automatic backup.
    m_preTermMode = m_profile.GetInt(ProfileSection::vdset, ProfileKeys::SchoolOpen, 0);
    m_autoBackup = m_profile.GetInt(ProfileSection::vdset, ProfileKeys::AutoBackup, 0) != 0;
    // The app keeps plain pointers to the frame and its columns, which belong to this frame and go
    // with it.
    m_app.m_mainFrame = this;
    m_app.m_pppView = m_pppView;
    m_app.m_courseView = m_courseView;
    m_app.m_propertyView = m_propertyView;
}

CMainFrame::~CMainFrame()
{
    // The wiring, a child like the panes, may go before them: no tree event may reach its binding then.
    m_pppView->SetView(nullptr);
}

QAction* CMainFrame::addItem(const MenuItem& item)
{
    // An item with no tooltip of its own shows its text as the tooltip.
    QAction* action = addCommand(item.id, item.text, item.tip.isEmpty() ? item.text : item.tip);
    action->setCheckable(item.checkable);
    return action;
}

QAction* CMainFrame::addCommand(int id, const QString& text, const QString& tip)
{
    QAction* action = m_commands.Add(id, text, tip);
    // Actions emit commandTriggered instead of dispatching themselves, so every route ends in the
    // one dispatch-and-refresh handler.
    connect(action, &QAction::triggered, this, [this, id] { emit commandTriggered(id); });
    return action;
}

void CMainFrame::createToolBar()
{
    auto* bar = addToolBar(QString());
    bar->setObjectName(QStringLiteral("mainToolBar"));
    bar->setIconSize(QSize(16, 16));
    bar->setToolButtonStyle(Qt::ToolButtonTextOnly);

    const QString menuTitles[4] = {ShellTexts::MenuSys, ShellTexts::MenuData, ShellTexts::MenuClassStyle,
                                   ShellTexts::MenuPrint};
    // The four menus exist before any drop-down button, because addDropDown attaches m_menus
    // entries to its button; they are filled from MenuLayout afterwards.
    for (int i = 0; i < 4; ++i)
        m_menus[size_t(i)] = new QMenu(menuTitles[i], this);

    auto addDropDown = [&](int id, const QString& text, int menuIndex) {
        QAction* action = addCommand(id, text, text);
        auto* button = new QToolButton(bar);
        button->setDefaultAction(action);
        button->setMenu(m_menus[size_t(menuIndex)]);
        // MenuButtonPopup splits the button: its face runs the command itself, its arrow opens the
        // menu.
        button->setPopupMode(QToolButton::MenuButtonPopup);
        button->setMinimumSize(ToolButtonSize);
        button->setToolButtonStyle(Qt::ToolButtonTextOnly);
        bar->addWidget(button);
        m_dropButtons[size_t(menuIndex)] = button;
    };
    auto addPlain = [&](int id, const QString& text) {
        QAction* action = addCommand(id, text, text);
        bar->addAction(action);
        if (auto* button = qobject_cast<QToolButton*>(bar->widgetForAction(action)))
            button->setMinimumSize(ToolButtonSize);
    };

    addDropDown(CommandId::EditMode, ShellTexts::CmdEditMode, 0);
    bar->addSeparator();
    addDropDown(CommandId::AutoSchedule, ShellTexts::CmdAutoSchedule, 1);
    addPlain(CommandId::Save, ShellTexts::CmdSave);
    addPlain(CommandId::Discard, ShellTexts::CmdDiscard);
    bar->addSeparator();
    addDropDown(CommandId::ClassStyle, ShellTexts::CmdClassStyle, 2);
    addPlain(CommandId::BatchOutput, ShellTexts::CmdBatchOutput);
    addPlain(CommandId::SaveTxt, ShellTexts::CmdSaveTxt);
    addPlain(CommandId::SaveHtml, ShellTexts::CmdSaveHtml);
    addPlain(CommandId::SingleMail, ShellTexts::CmdSingleMail);
    addDropDown(CommandId::PrintPreview, ShellTexts::CmdPrint, 3);
    // The single-mail command starts disabled.
    Action(CommandId::SingleMail)->setEnabled(false);

    // The i-th list of MenuLayout::DropDowns fills the i-th menu, so its order must match the four
    // menu titles above.
    for (size_t i = 0; i < MenuLayout::DropDowns.size(); ++i)
        for (const MenuItem& item : MenuLayout::DropDowns[i])
            m_menus[i]->addAction(addItem(item));
    // Unlisted items get actions registered in m_commands and connected to the dispatch, but
    // appear in no menu or toolbar.
    for (const MenuItem& item : MenuLayout::Unlisted)
        addItem(item);
    // States are recomputed each time a menu opens, so its items reflect whatever changed since
    // the last command.
    for (QMenu* menu : m_menus)
        connect(menu, &QMenu::aboutToShow, this, &CMainFrame::ApplyCommandStates);
}

void CMainFrame::createStatusBar()
{
    QStatusBar* bar = statusBar();
    m_promptPane = new QLabel(bar);
    // Stretch 1 gives the prompt label all the width the permanent panes leave.
    bar->addWidget(m_promptPane, 1);
    const std::pair<int, QString> panes[] = {
        {CommandId::PaneMode, ShellTexts::PaneModeDaily},
        {CommandId::PaneMouseMode, ShellTexts::PaneMouseInitial},
        {CommandId::PaneDemoData, ShellTexts::PaneDemoClear},
        {CommandId::PaneMarks, ShellTexts::PaneMarks},
    };
    for (const auto& [id, text] : panes) {
        auto* pane = new StatusPane(id, text, bar);
        bar->addPermanentWidget(pane);
        m_panes.insert(id, pane);
        // A double-clicked pane emits its own command id, so it runs through the same dispatch as
        // a toolbar command.
        connect(pane, &StatusPane::doubleClicked, this, &CMainFrame::commandTriggered);
    }
}

void CMainFrame::createColumns()
{
    m_splitter = new QSplitter(Qt::Horizontal, this);
    m_pppView = new CPppView(m_splitter);
    m_courseView = new CCourseView(m_splitter);
    m_propertyView = new CPropertyView(m_splitter);
    m_splitter->addWidget(m_pppView);
    m_splitter->addWidget(m_courseView);
    m_splitter->addWidget(m_propertyView);
    QWidget* columns[3] = {m_pppView, m_courseView, m_propertyView};
    // Each column gets its minimum and first width from FrameRules; the fixed height only gives
    // the resize a value before the layout runs.
    for (int i = 0; i < 3; ++i) {
        columns[i]->setMinimumWidth(FrameRules::MinimumColumnWidths[size_t(i)]);
        columns[i]->resize(FrameRules::InitialColumnWidths[size_t(i)], ColumnHeight);
    }
    // These are only starting sizes; applyColumnWidths replaces them once the view is set or the
    // window is resized.
    m_splitter->setSizes({FrameRules::InitialColumnWidths[0], FrameRules::InitialColumnWidths[1],
                          FrameRules::InitialColumnWidths[2]});
    setCentralWidget(m_splitter);
}

void CMainFrame::SetShellView(IShellView* view)
{
    m_shellView = view;
    m_app.m_shellView = view;
    // The widths are applied again because SplitterColumnsFor takes into account whether a view is
    // set.
    applyColumnWidths();
}

void CMainFrame::applyColumnWidths()
{
    const auto widths = FrameRules::SplitterColumnsFor(m_splitter->width(), m_shellView != nullptr);
    // No widths from the rules leaves the splitter as it is.
    if (!widths)
        return;
    // The handles take their share from the middle column, so the side columns keep their widths.
    const int handles = 2 * m_splitter->handleWidth();
    // For example, with widths 250, 700 and 300 and handles 5 pixels wide, the middle column gets
    // 690, or its minimum when that is larger.
    m_splitter->setSizes({(*widths)[0], qMax(FrameRules::MinimumColumnWidths[1], (*widths)[1] - handles), (*widths)[2]});
}

void CMainFrame::resizeEvent(QResizeEvent* event)
{
    QMainWindow::resizeEvent(event);
    applyColumnWidths();
}

void CMainFrame::InitStatusPanes()
{
    // Meant to run once the view is set: the mouse-mode text comes from the view, else mode 1 is
    // shown.
    StatusPane* mode = m_panes.value(CommandId::PaneMode);
    mode->SetBackground(PaneGrey);
    mode->setToolTip(ShellTexts::PaneModeTip);
    m_panes.value(CommandId::PaneMouseMode)->setToolTip(ShellTexts::PaneMouseTip);
    ShowPreTermMode();

    StatusPane* data = m_panes.value(CommandId::PaneDemoData);
    data->SetBackground(PaneGrey);
    // A non-empty demo marker switches the data pane to the maintenance text; otherwise it keeps
    // the demo text it was created with.
    if (!m_app.DemoMarker().isEmpty()) {
        data->setText(ShellTexts::PaneDataMaintenance);
        data->setToolTip(ShellTexts::PaneDataTip);
    } else {
        data->setToolTip(ShellTexts::PaneDemoTip);
    }
    m_panes.value(CommandId::PaneMarks)->setToolTip(ShellTexts::PaneMarksTip);
    ShowMouseModeText(m_shellView ? m_shellView->MouseMode() : 1);
}

void CMainFrame::ShowPreTermMode()
{
    const bool preTerm = m_preTermMode != 0;
    m_panes.value(CommandId::PaneMode)->setText(preTerm ? ShellTexts::PaneModePreTerm : ShellTexts::PaneModeDaily);
    // In daily mode the mouse-mode pane's text is greyed.
    m_panes.value(CommandId::PaneMouseMode)->SetTextColour(preTerm ? QColor(0, 0, 0) : DimText);
}

void CMainFrame::ShowMouseModeText(int mode)
{
    // Any source cell the view held is cancelled even when the mode has no text; an empty text
    // leaves the pane's old text in place.
    if (m_shellView)
        m_shellView->CancelSourceCell();
    const QString text = FrameRules::MouseModeText(mode);
    if (!text.isEmpty())
        m_panes.value(CommandId::PaneMouseMode)->setText(text);
}

void CMainFrame::ShowPromptText(const QString& text, int mode)
{
    const auto targets = FrameRules::PromptTargetsFor(mode);
    // Which of the hint window and the prompt pane get the text depends only on mode; the hint
    // window is skipped when no handler is set.
    if (targets.hintWindow && m_showHint)
        m_showHint(text);
    if (targets.statusPane)
        m_promptPane->setText(text);
}

bool CMainFrame::AskEditPassword()
{
    // A set handler replaces the dialog entirely.
    if (m_askPassword)
        return m_askPassword();
    CPassWordDlg dialog(
        m_app.EditPassword(),
        [this](const QString& stored) {
            // The password is no content of the timetable: stored alone, it leaves the run
            // without changes, so that the close asks nothing and keeps it.
            const bool runChanged = m_shellView && m_shellView->ChangedInRun();
            // runChanged is read before this write, so only changes made before the password was
            // stored count for the close.
            SettingsStore::WriteText(m_app.Database(), SettingsStore::PasswordRow, stored);
            m_app.SetEditPassword(stored);
            if (m_shellView && !runChanged)
                m_shellView->ForgetChangesOfRun();
        },
        m_prompts, this);
    return dialog.exec() == QDialog::Accepted;
}

bool CMainFrame::CheckEditPermission()
{
    // FrameRules decides from the edit mode whether the password dialog runs; with no view, edit
    // mode counts as off.
    return FrameRules::CheckEditPermission(m_shellView && m_shellView->EditMode(), [this] { return AskEditPassword(); });
}

UiState CMainFrame::CurrentUiState() const
{
    // Without a UI-state provider the state starts from its defaults; the view's fields override
    // it when a view is set, and the frame's own fields always do.
    UiState state = m_uiState ? m_uiState() : UiState{};
    if (m_shellView) {
        state.editMode = m_shellView->EditMode();
        state.dirtyFlag = m_shellView->GetDirtyState();
        state.mouseMode = m_shellView->MouseMode();
    }
    state.preTermMode = m_preTermMode;
    state.autoBackup = m_autoBackup;
    state.classNameEditing = m_classNameEditing;
    return state;
}

void CMainFrame::ApplyCommandStates()
{
    RefreshCommandStates();
}

void CMainFrame::RefreshCommandStates()
{
    const UiState state = CurrentUiState();
    const CommandStates states = ComputeCommandStates(state);
    m_commands.Apply(states);
    // The view works in the mode the menu shows, from the moment daily management is on.
    if (states.forcedMouseMode >= 0 && states.forcedMouseMode != state.mouseMode) {
        // A negative forced mode means nothing is forced, and an equal mode needs no signal;
        // otherwise the view is told to switch.
        emit mouseModeForced(states.forcedMouseMode);
        // The pane must show the mode the view now works in.
        ShowMouseModeText(states.forcedMouseMode);
    }
    // The tab permission is emitted on every refresh, whether or not it changed.
    emit tabSwitchingAllowed(states.tabSwitchingAllowed);
}

void CMainFrame::CloseDirectly()
{
    // The flag makes closeEvent skip the close sequence, so nothing is asked or saved before the
    // window closes.
    m_closingDirectly = true;
    close();
}

namespace {
// Stands in for the view until it registers itself: nothing changed, nothing to close.
struct NoView : IShellView {
    bool PrepareToClose() override { return true; }
    bool ChangedInRun() const override { return false; }
    bool ChangeSchoolData(const std::function<void()>& write) override
    {
        // The write runs at once and counts as done, since there is no view to refuse it.
        write();
        return true;
    }
    void ForgetChangesOfRun() override {}
    bool EditMode() const override { return false; }
    void SetEditMode(bool) override {}
    DirtyState GetDirtyState() const override { return DirtyState::Clean; }
    // Mode 1 matches what InitStatusPanes shows when no view is set.
    int MouseMode() const override { return 1; }
    void CancelSourceCell() override {}
    void CloseDataSources() override {}
    void ReopenDataSources() override {}
};
} // namespace

void CMainFrame::closeEvent(QCloseEvent* event)
{
    // m_closed keeps a second close event from running the sequence again once a close was
    // accepted.
    if (!m_closingDirectly && !m_closed) {
        NoView noView;
        CloseSequence::Inputs in;
        in.folder = m_app.ProgramDir();
        in.autoBackup = m_autoBackup;
        in.preTermMode = m_preTermMode;
        // The view's current values come from its provider when one is set, else from the values
        // stored in the profile.
        in.values = m_viewValues ? m_viewValues() : ProfileTable::Read(m_profile);
        in.today = QDate::currentDate();
        in.password = m_app.EditPassword();
        const auto outcome = CloseSequence::Run(m_app.Database(),
                                                m_shellView ? *m_shellView : static_cast<IShellView&>(noView),
                                                m_saveTreeNames, m_profile, m_prompts, in);
        // Ignoring the event keeps the window, and with it the open database.
        if (outcome == CloseSequence::Outcome::StayOpen) {
            event->ignore();
            return;
        }
        // The names the left pane saved are now the run's: their interim file is superseded.
        if (outcome == CloseSequence::Outcome::Kept)
            m_pppView->RunChangesKept();
    }
    m_closed = true;
    // The database is closed only once the close is certain, and only if it is still open.
    if (m_app.Database().IsOpen())
        m_app.Database().Close();
    event->accept();
}
