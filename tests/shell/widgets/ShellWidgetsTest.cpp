// Offscreen checks of the main window, the small dialogs and the splash.
#include "tests/support/ShellFixtures.h"

#include "platform/core/Profile.h"
#include "platform/core/Prompts.h"
#include "shell/core/CourseApp.h"
#include "shell/core/ShellTexts.h"
#include "shell/core/frame/CommandIds.h"
#include "shell/core/password/PasswordStore.h"
#include "school/formats/SharedTexts.h"
#include "shell/widgets/InputDlg.h"
#include "shell/widgets/MainFrame.h"
#include "shell/widgets/PassWordDlg.h"
#include "shell/widgets/SplashWnd.h"
#include "shell/widgets/StatusPane.h"
#include "shell/widgets/commands/DataCommands.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QMenuBar>
#include <QMouseEvent>
#include <QPainter>
#include <QPushButton>
#include <QSplitter>
#include <QStatusBar>
#include <QTemporaryDir>
#include <QToolBar>
#include <QToolButton>

#include <gtest/gtest.h>

namespace {

// Sends one key press per character, with no key code and the character as its text and no key
// release, so the widget's own key handling decides what is typed and any length limit applies as
// it would for a user.
void typeText(QWidget* w, const QString& text)
{
    for (const QChar c : text) {
        QKeyEvent press(QEvent::KeyPress, 0, Qt::NoModifier, QString(c));
        QApplication::sendEvent(w, &press);
    }
}

void doubleClick(QWidget* w)
{
    // A point near the top-left corner. The global position is mapped from the same point so that
    // both coordinates agree.
    const QPointF at(2, 2);
    QMouseEvent e(QEvent::MouseButtonDblClick, at, w->mapToGlobal(at), Qt::LeftButton, Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(w, &e);
}

// Members are destroyed in reverse order: the frame goes first, and the app and the temporary
// folder it uses outlive it.
struct FrameFixture {
    QTemporaryDir dir;
    CCourseApp app;
    MemoryProfile profile;
    ScriptedPrompts prompts;
    std::unique_ptr<CMainFrame> frame;
    FrameFixture()
    {
        // The working file is tagged A and the copy "bgbak" is tagged B. After a close or a
        // restore, TagOf on the working file tells which file now sits under its name.
        MakeTaggedDatabase(dir.filePath(QStringLiteral("Voveze20.mdb")), QStringLiteral("A"));
        MakeTaggedDatabase(dir.filePath(QStringLiteral("bgbak")), QStringLiteral("B"));
        app.SetProgramDir(dir.path());
        app.Database().Open(dir.filePath(QStringLiteral("Voveze20.mdb")));
        CSplashWnd::SetEnabled(false);
        frame = std::make_unique<CMainFrame>(app, profile, prompts);
    }
};

} // namespace

TEST(MainFrame, HasToolbarStatusPanesAndThreeColumnsButNoMenuBar)
{
    FrameFixture f;
    // The commands are reached only through the toolbar and its drop-down buttons.
    EXPECT_EQ(f.frame->findChild<QMenuBar*>(), nullptr);
    auto* bar = f.frame->findChild<QToolBar*>();
    ASSERT_NE(bar, nullptr);
    QStringList order;
    for (QAction* a : bar->actions()) {
        if (a->isSeparator()) {
            order << QStringLiteral("|");
            continue;
        }
        auto* button = qobject_cast<QToolButton*>(bar->widgetForAction(a));
        // A drop-down button carries its own default action, so its tooltip is read from that
        // action rather than from the toolbar entry. Separators are recorded as "|" so that the
        // grouping is checked too.
        QAction* own = button && button->defaultAction() ? button->defaultAction() : a;
        order << own->toolTip();
    }
    EXPECT_EQ(order, (QStringList{ShellTexts::CmdEditMode, QStringLiteral("|"), ShellTexts::CmdAutoSchedule,
                                  ShellTexts::CmdSave, ShellTexts::CmdDiscard, QStringLiteral("|"),
                                  ShellTexts::CmdClassStyle, ShellTexts::CmdBatchOutput, ShellTexts::CmdSaveTxt,
                                  ShellTexts::CmdSaveHtml, ShellTexts::CmdSingleMail, ShellTexts::CmdPrint}));
    const QString titles[4] = {ShellTexts::MenuSys, ShellTexts::MenuData, ShellTexts::MenuClassStyle, ShellTexts::MenuPrint};
    for (int i = 0; i < 4; ++i) {
        // Indexes 0 to 3 are the four drop-down buttons. Each opens its menu from the arrow part,
        // and its titles follow the order of the titles array.
        ASSERT_NE(f.frame->DropDownButton(i), nullptr);
        EXPECT_EQ(f.frame->DropDownButton(i)->menu()->title(), titles[i]);
        EXPECT_EQ(f.frame->DropDownButton(i)->popupMode(), QToolButton::MenuButtonPopup);
    }
    EXPECT_FALSE(f.frame->Action(CommandId::SingleMail)->isEnabled());

    // Three columns side by side: the left pane, the view and the right column.
    EXPECT_EQ(f.frame->Splitter()->count(), 3);
    EXPECT_EQ(f.frame->Splitter()->orientation(), Qt::Horizontal);
    EXPECT_EQ(f.frame->Pane(CommandId::PaneMode)->text(), ShellTexts::PaneModeDaily);
    EXPECT_EQ(f.frame->Pane(CommandId::PaneMouseMode)->text(), ShellTexts::PaneMouseInitial);
    EXPECT_EQ(f.frame->Pane(CommandId::PaneDemoData)->text(), ShellTexts::PaneDemoClear);
    EXPECT_EQ(f.frame->Pane(CommandId::PaneMarks)->text(), ShellTexts::PaneMarks);
}

TEST(MainFrame, ACommandReachesItsRegisteredHandlerOnceAndThenTheStatesAreApplied)
{
    FrameFixture f;
    FakeView view;
    f.frame->SetShellView(&view);
    int marks = 0;
    bool saveEnabledInHandler = true;
    f.frame->Commands().Register({
        {CommandId::PaneMarks, [&] { ++marks; }},
        {CommandId::Backup, [&] {
             saveEnabledInHandler = f.frame->Action(CommandId::Save)->isEnabled();
             view.edit = true;
             view.dirty = 1;
         }},
    });
    // Save is disabled by hand before the command runs. A Save that is still off inside the
    // handler, and on afterwards, proves that the states are applied only after the handler
    // returns.
    f.frame->Action(CommandId::Save)->setEnabled(false);
    // A double-click on a status pane goes through the same handler table as a toolbar action.
    doubleClick(f.frame->Pane(CommandId::PaneMarks));
    EXPECT_EQ(marks, 1);
    f.frame->Action(CommandId::Backup)->trigger();
    EXPECT_FALSE(saveEnabledInHandler);
    EXPECT_TRUE(f.frame->Action(CommandId::Save)->isEnabled());
    // A command without a handler does nothing.
    f.frame->Action(CommandId::BatchOutput)->trigger();
    // The count is unchanged, so the command with no handler did not reach the marks handler
    // either.
    EXPECT_EQ(marks, 1);
}

TEST(MainFrame, StatusPanesAfterInitAndTheirDoubleClicks)
{
    FrameFixture f;
    // With this demo marker, the demo-data pane shows the data-maintenance text checked below.
    f.app.DemoMarkerRef() = QStringLiteral("200000000");
    FakeView view;
    // Mouse mode 2 is expected to show as the drag text in the mouse-mode pane.
    view.mouse = 2;
    f.frame->SetPreTermMode(1);
    f.frame->SetShellView(&view);
    f.frame->InitStatusPanes();
    EXPECT_EQ(f.frame->Pane(CommandId::PaneMode)->text(), ShellTexts::PaneModePreTerm);
    EXPECT_EQ(f.frame->Pane(CommandId::PaneMode)->toolTip(), ShellTexts::PaneModeTip);
    EXPECT_EQ(f.frame->Pane(CommandId::PaneMode)->palette().color(QPalette::Window), QColor(220, 220, 220));
    EXPECT_EQ(f.frame->Pane(CommandId::PaneMouseMode)->text(), ShellTexts::MouseModeDrag);
    EXPECT_EQ(f.frame->Pane(CommandId::PaneMouseMode)->palette().color(QPalette::WindowText), QColor(0, 0, 0));
    EXPECT_EQ(f.frame->Pane(CommandId::PaneDemoData)->text(), ShellTexts::PaneDataMaintenance);
    EXPECT_EQ(f.frame->Pane(CommandId::PaneDemoData)->toolTip(), ShellTexts::PaneDataTip);
    EXPECT_EQ(f.frame->Pane(CommandId::PaneMarks)->toolTip(), ShellTexts::PaneMarksTip);
    // FakeView records the calls it gets. InitStatusPanes is expected to ask the view to cancel
    // its source.
    EXPECT_TRUE(view.calls.contains(QStringLiteral("cancel source")));

    QList<int> sent;
    // Each pane's double-click emits commandTriggered with that pane's own id, in the order the
    // panes are clicked.
    QObject::connect(f.frame.get(), &CMainFrame::commandTriggered, [&](int id) { sent << id; });
    for (int id : {CommandId::PaneMode, CommandId::PaneMouseMode, CommandId::PaneDemoData, CommandId::PaneMarks})
        doubleClick(f.frame->Pane(id));
    EXPECT_EQ(sent, (QList<int>{CommandId::PaneMode, CommandId::PaneMouseMode, CommandId::PaneDemoData, CommandId::PaneMarks}));

    f.frame->ShowPromptText(QStringLiteral("提示文字"), 2);
    EXPECT_EQ(f.frame->PromptPane()->text(), QStringLiteral("提示文字"));
    // Empty text clears the prompt pane rather than leaving the last prompt on show.
    f.frame->ShowPromptText(QString(), 3);
    EXPECT_TRUE(f.frame->PromptPane()->text().isEmpty());
}

TEST(MainFrame, ColumnsFollowTheWidthOnceTheViewIsShown)
{
    FrameFixture f;
    f.frame->resize(1150, 700);
    f.frame->show();
    // The events are processed so that the splitter has its real width before the first sizes are
    // taken.
    QApplication::processEvents();
    const QList<int> before = f.frame->Splitter()->sizes();
    FakeView view;
    f.frame->SetShellView(&view);
    const int width = f.frame->Splitter()->width();
    const QList<int> sizes = f.frame->Splitter()->sizes();
    ASSERT_EQ(sizes.size(), 3);
    EXPECT_NE(sizes, before);
    // Once a view is set, the left column is 200 and the right column is 210, and the middle takes
    // the rest. For example, a splitter 1150 wide leaves at least 1150 - 410 - 10 = 730 for the
    // middle, with the 10 allowing for handles.
    EXPECT_EQ(sizes[0], 200);
    EXPECT_EQ(sizes[2], 210);
    EXPECT_GE(sizes[1], width - 410 - 10);
    f.frame->hide();
}

TEST(MainFrame, EditPermissionAsksOnlyOutsideEditMode)
{
    FrameFixture f;
    FakeView view;
    f.frame->SetShellView(&view);
    int asked = 0;
    // The password question is replaced by a counter that always refuses.
    f.frame->m_askPassword = [&] { ++asked; return false; };
    view.edit = true;
    // In edit mode, permission is granted without asking.
    EXPECT_TRUE(f.frame->CheckEditPermission());
    EXPECT_EQ(asked, 0);
    view.edit = false;
    EXPECT_FALSE(f.frame->CheckEditPermission());
    // A refused permission opens no file dialog.
    CDataCommands(*f.frame, f.app, f.prompts).Backup();
    EXPECT_EQ(asked, 2);
    EXPECT_TRUE(f.prompts.shown.isEmpty());
}

TEST(MainFrame, CloseWithNoRollsBackAndRestoreClosesDirectly)
{
    {
        FrameFixture f;
        FakeView view;
        view.changed = true;
        f.frame->SetShellView(&view);
        // The only answer, 否, goes to the question about the unsaved changes. The working file is
        // then replaced by the "bgbak" copy (tag B), the database is closed, and no profile value
        // is written.
        f.prompts.answers << false;
        f.frame->close();
        EXPECT_FALSE(f.app.Database().IsOpen());
        EXPECT_EQ(TagOf(f.dir.filePath(QStringLiteral("Voveze20.mdb"))), QStringLiteral("B"));
        EXPECT_TRUE(f.profile.values.isEmpty());
    }
    {
        FrameFixture f;
        FakeView view;
        view.edit = true;
        view.changed = true;
        f.frame->SetShellView(&view);
        // AutoBak is tagged C, so a C under the working name shows that the daily copy was
        // restored.
        MakeTaggedDatabase(f.dir.filePath(QStringLiteral("AutoBak")), QStringLiteral("C"));
        CDataCommands(*f.frame, f.app, f.prompts).RestoreFromDailyCopy();
        EXPECT_EQ(TagOf(f.dir.filePath(QStringLiteral("Voveze20.mdb"))), QStringLiteral("C"));
        ASSERT_EQ(f.prompts.shown.size(), 1);   // no run question
        EXPECT_EQ(f.prompts.shown[0].text, ShellTexts::RestoreDone);
        EXPECT_TRUE(f.profile.values.isEmpty());
    }
}

TEST(PassWordDlg, OkOnlyWithTheRightPasswordAndAChangeStoresTheHash)
{
    QTemporaryDir dir;
    MakeTaggedDatabase(dir.filePath(QStringLiteral("db")), QStringLiteral("A"));
    CDatabase db;
    db.Open(dir.filePath(QStringLiteral("db")));
    ScriptedPrompts prompts;
    // appCopy stands for the password the program holds. The change callback writes the new value
    // to settings row 1 and puts the same value in appCopy.
    QString appCopy = QStringLiteral("7046");
    CPassWordDlg dlg(appCopy, [&](const QString& s) { SettingsStore::WriteText(db, 1, s); appCopy = s; }, prompts);
    EXPECT_EQ(dlg.windowTitle(), ShellTexts::PasswordCaption);
    EXPECT_FALSE(dlg.OkButton()->isEnabled());
    EXPECT_FALSE(dlg.ChangeButton()->isEnabled());
    // One digit wrong keeps OK disabled.
    typeText(dlg.Edit(), QStringLiteral("7045"));
    EXPECT_FALSE(dlg.OkButton()->isEnabled());
    dlg.Edit()->clear();
    typeText(dlg.Edit(), QStringLiteral("7046999"));
    // The seventh character is refused, leaving six.
    EXPECT_EQ(dlg.Edit()->text(), QStringLiteral("704699"));   // six characters at most
    dlg.Edit()->clear();
    typeText(dlg.Edit(), QStringLiteral("7046"));
    EXPECT_TRUE(dlg.OkButton()->isEnabled());

    // The first click asks for the new password. The second takes it and the third confirms the
    // retyped copy, after which a single hint message reports the change.
    dlg.ChangeButton()->click();
    EXPECT_EQ(dlg.Label()->text(), ShellTexts::PasswordLabelNew);
    typeText(dlg.Edit(), QStringLiteral("1234"));
    dlg.ChangeButton()->click();
    typeText(dlg.Edit(), QStringLiteral("1234"));
    dlg.ChangeButton()->click();
    ASSERT_EQ(prompts.shown.size(), 1);
    EXPECT_EQ(prompts.shown[0].text, ShellTexts::PasswordChanged);
    EXPECT_EQ(prompts.shown[0].caption, ShellTexts::HintCaption);
    EXPECT_TRUE(dlg.OkButton()->isEnabled());
    // The stored value is a hash without the plain digits, and the callback received exactly that
    // hash.
    const QString stored = SettingsStore::Read(db).col2[0];
    EXPECT_TRUE(PasswordStore::IsHashed(stored));
    EXPECT_FALSE(stored.contains(QStringLiteral("1234")));
    EXPECT_EQ(appCopy, stored);
}

TEST(InputDlg, CountingCaptionLimitAndReservedCharacters)
{
    ScriptedPrompts prompts;
    CInputDlg dlg(prompts);
    dlg.m_prefix = ShellTexts::MainTitlePrefix;
    dlg.m_limit = 50;
    dlg.m_editable = true;
    dlg.m_text = QStringLiteral("初二");
    dlg.Prepare();
    // The title counts the characters still free: a limit of 50 minus the 2 characters of "初二"
    // leaves 48.
    EXPECT_EQ(dlg.windowTitle(), ShellTexts::MainTitlePrefix + QStringLiteral("  -  还能输入 48 个字"));
    dlg.Edit()->clear();
    EXPECT_FALSE(dlg.OkButton()->isEnabled());
    // At the limit, the title switches to its other wording and shows 0.
    typeText(dlg.Edit(), QString(50, QChar(0x8BFE)));
    EXPECT_EQ(dlg.windowTitle(), ShellTexts::MainTitlePrefix + QStringLiteral("还能输入 0 个汉字/英文/数字"));
    EXPECT_TRUE(dlg.OkButton()->isEnabled());
    typeText(dlg.Edit(), QStringLiteral("a"));
    // One more character is refused, so the length stays at 50.
    EXPECT_EQ(dlg.Edit()->text().size(), 50);

    dlg.Edit()->setText(QStringLiteral("语文+数学"));
    dlg.OkButton()->click();
    ASSERT_EQ(prompts.shown.size(), 1);
    // The text holds a character from ReservedNameChars. OK then shows the refusal, the dialog
    // stays open with result 0, and the text is kept for editing.
    EXPECT_EQ(prompts.shown[0].text, ShellTexts::ReservedRefusalHead + ReservedNameChars + ShellTexts::ReservedRefusalTail);
    EXPECT_EQ(prompts.shown[0].caption, ShellTexts::PlainHintCaption);
    EXPECT_EQ(dlg.result(), 0);
    EXPECT_EQ(dlg.Edit()->text(), QStringLiteral("语文+数学"));
}

TEST(InputDlg, RemarkAcceptsEmptyAndTheReadOnlyFormOnlyShows)
{
    ScriptedPrompts prompts;
    CInputDlg remark(prompts);
    remark.m_prefix = ShellTexts::RemarkPrefix;
    remark.m_limit = 98;
    // m_allowAnyCount lets empty text count as valid, so OK stays enabled after the edit is
    // cleared.
    remark.m_allowAnyCount = true;
    remark.m_editable = true;
    remark.m_text = QStringLiteral("x");
    remark.Prepare();
    remark.Edit()->clear();
    EXPECT_TRUE(remark.OkButton()->isEnabled());
    remark.OkButton()->click();
    EXPECT_EQ(remark.result(), int(QDialog::Accepted));
    // Accepting copies the edit's text back into m_text, here an empty string.
    EXPECT_TRUE(remark.m_text.isEmpty());

    // Without m_editable the dialog only shows the text: the edit is disabled, OK is hidden,
    // Cancel reads as close and the title carries no count.
    CInputDlg shown(prompts);
    shown.m_prefix = ShellTexts::RemarkPrefix;
    shown.m_text = QStringLiteral("备注");
    shown.Prepare();
    EXPECT_FALSE(shown.Edit()->isEnabled());
    EXPECT_TRUE(shown.OkButton()->isHidden());
    EXPECT_EQ(shown.CancelButton()->text(), ShellTexts::CloseText);
    EXPECT_EQ(shown.windowTitle(), ShellTexts::RemarkPrefix);
    EXPECT_EQ(shown.Edit()->text(), QStringLiteral("备注"));
}

TEST(SplashWnd, ShownOnceHiddenByAClickAndGoneAfterItsTimer)
{
    QTemporaryDir dir;
    const QString picture = dir.filePath(QStringLiteral("splash.png"));
    QPixmap pixmap(506, 78);
    pixmap.fill(Qt::darkBlue);
    ASSERT_TRUE(pixmap.save(picture));

    // The reset first, so that a splash shown earlier in the process does not use up the one
    // splash per run.
    CSplashWnd::ResetForTest();
    CSplashWnd::SetEnabled(false);
    CSplashWnd::ShowSplash(nullptr, 50, picture);
    EXPECT_EQ(CSplashWnd::Current(), nullptr);

    CSplashWnd::SetEnabled(true);
    // A picture that is missing shows nothing, even when the splash is enabled.
    CSplashWnd::ShowSplash(nullptr, 50, dir.filePath(QStringLiteral("missing.png")));
    EXPECT_EQ(CSplashWnd::Current(), nullptr);

    CSplashWnd::ShowSplash(nullptr, 200, picture);
    CSplashWnd* splash = CSplashWnd::Current();
    ASSERT_NE(splash, nullptr);
    EXPECT_TRUE(splash->isVisible());
    EXPECT_EQ(splash->size(), QSize(506, 78));
    // The main window comes after it and must not cover it.
    EXPECT_TRUE(splash->windowFlags().testFlag(Qt::WindowStaysOnTopHint));
    QMouseEvent press(QEvent::MouseButtonPress, QPointF(5, 5), splash->mapToGlobal(QPointF(5, 5)), Qt::LeftButton,
                      Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(splash, &press);
    EXPECT_FALSE(splash->isVisible());
    // The click only hides the splash. The object stays current until its timer ends it.
    EXPECT_EQ(CSplashWnd::Current(), splash);

    QElapsedTimer t;
    t.start();
    // The loop runs up to 3 seconds. Posted deferred deletes are delivered by hand so that the 200
    // ms timer can end the splash within the loop.
    while (CSplashWnd::Current() && t.elapsed() < 3000)
        QApplication::processEvents(QEventLoop::AllEvents, 20), QApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_EQ(CSplashWnd::Current(), nullptr);

    // After one splash has been shown, no further splash appears in the same run.
    CSplashWnd::ShowSplash(nullptr, 50, picture);   // once per run
    EXPECT_EQ(CSplashWnd::Current(), nullptr);
    CSplashWnd::ResetForTest();
}

TEST(MainFrame, CommandStatesReachTheActionsAndDailyModeForcesDrag)
{
    FrameFixture f;
    FakeView view;
    view.mouse = 1;
    f.frame->SetShellView(&view);
    f.frame->SetPreTermMode(0);
    QList<int> forced;
    // The frame reports any mouse mode it forces.
    QObject::connect(f.frame.get(), &CMainFrame::mouseModeForced, [&](int m) { forced << m; });
    f.frame->ApplyCommandStates();
    // In daily mode (0) with mouse mode 1, applying the states forces mode 2, drag, and the pane
    // shows it. Save and AutoSchedule stay disabled because the view is neither in edit mode nor
    // dirty.
    EXPECT_EQ(forced, QList<int>{2});
    EXPECT_EQ(f.frame->Pane(CommandId::PaneMouseMode)->text(), ShellTexts::MouseModeDrag);
    EXPECT_FALSE(f.frame->Action(CommandId::Save)->isEnabled());
    EXPECT_FALSE(f.frame->Action(CommandId::AutoSchedule)->isEnabled());
    CDataCommands(*f.frame, f.app, f.prompts).ToggleAutoBackup();
    view.edit = true;
    view.dirty = 1;
    f.frame->SetPreTermMode(1);
    // In pre-term mode, with edit on and the view dirty, Save and AutoSchedule become enabled. The
    // toggle above leaves AutoBackup checked, while SingleMail stays disabled.
    f.frame->ApplyCommandStates();
    EXPECT_TRUE(f.frame->Action(CommandId::Save)->isEnabled());
    EXPECT_TRUE(f.frame->Action(CommandId::AutoSchedule)->isEnabled());
    EXPECT_TRUE(f.frame->Action(CommandId::AutoBackup)->isChecked());
    EXPECT_FALSE(f.frame->Action(CommandId::SingleMail)->isEnabled());
}
