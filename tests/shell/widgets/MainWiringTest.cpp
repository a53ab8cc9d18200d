// Offscreen checks of the main window started on the demonstration school with all its panes.
#include "platform/core/Database.h"
#include "tests/support/ModelTestAccess.h"
#include "platform/core/Profile.h"
#include "platform/core/Prompts.h"
#include "platform/core/TextFile.h"
#include "platform/widgets/MSFlexGrid.h"
#include "shell/core/CourseApp.h"
#include "platform/core/ProfileKeys.h"
#include "shell/core/frame/CommandIds.h"
#include "shell/core/frame/FrameRules.h"
#include "shell/core/password/InitialPassword.h"
#include "shell/core/password/PasswordStore.h"
#include "school/store/SettingsRows.h"
#include "shell/core/ShellTexts.h"
#include "shell/core/backup/BackupCommands.h"
#include "school/store/Schema.h"
#include "shell/widgets/MainFrame.h"
#include "shell/widgets/MainWiring.h"
#include "shell/widgets/commands/CommandTexts.h"
#include "shell/widgets/PassWordDlg.h"
#include "shell/widgets/PppView.h"
#include "shell/widgets/PropertyView.h"
#include "shell/widgets/SplashWnd.h"
#include "shell/widgets/StatusPane.h"
#include "school/store/TimetableRows.h"
#include "view/widgets/CourseView.h"

#include <QApplication>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QMenu>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTimer>
#include <QTreeWidget>

#include "tests/support/DemoFrame.h"
#include "tests/support/TempDatabase.h"

#include <gtest/gtest.h>

TEST(MainWiring, StartFillsEveryPaneAndTheTreeChoosesTheWeek)
{
    DemoFrame f;
    // ASSERT stops the test if wiring is null before IsStarted would be called on it.
    ASSERT_TRUE(f.wiring && f.wiring->IsStarted());
    EXPECT_TRUE(f.view()->IsStarted());
    // The application's shell-view pointer must be this very view, compared as the interface
    // pointer.
    EXPECT_EQ(f.app.m_shellView, static_cast<IShellView*>(f.view()));
    // All four frame callbacks must be set by the start.
    EXPECT_TRUE(f.frame->m_viewValues && f.frame->m_saveTreeNames && f.frame->m_showHint && f.frame->m_uiState);

    // Trees, grid, small grids and status panes.
    QTreeWidget* classes = f.frame->LeftPane()->Tree(CPppView::ClassTab);
    // One top-level node whose first child is taken as the first grade; it needs at least two
    // classes because the test later selects the second.
    ASSERT_EQ(classes->topLevelItemCount(), 1);
    QTreeWidgetItem* firstGrade = classes->topLevelItem(0)->child(0);
    ASSERT_NE(firstGrade, nullptr);
    ASSERT_GE(firstGrade->childCount(), 2);
    EXPECT_GT(f.frame->LeftPane()->Tree(CPppView::TeacherTab)->topLevelItemCount(), 0);
    EXPECT_EQ(f.text(0, 3), QStringLiteral("星期一"));
    EXPECT_NE(f.frame->RightPane()->TeacherGrid(), nullptr);
    EXPECT_NE(f.frame->RightPane()->RoomGrid(), nullptr);
    // The pane text must be whatever FrameRules derives from the stored mouse mode, not a fixed
    // string.
    EXPECT_EQ(f.frame->Pane(CommandId::PaneMouseMode)->text(), FrameRules::MouseModeText(f.model().State().settings.mouseMode));
    // The program starts in daily management here: the view works in the drag mode at once.
    EXPECT_EQ(f.model().State().settings.mouseMode, 2);

    // The second value of lessonCounts is the number of lessons not shown, so zero means the whole
    // week is on the grid.
    EXPECT_EQ(f.lessonCounts().second, 0);

    // Choosing the second class in the tree shows its week.
    classes->setCurrentItem(firstGrade->child(1));
    // The chooser counts from 0 while the shown ordinal counts from 1, so selecting the second
    // class gives 1 and 2.
    EXPECT_EQ(f.model().State().classChooser.current, 1);
    EXPECT_EQ(f.model().GetShownClassOrdinal(), 2);
    EXPECT_EQ(f.lessonCounts().second, 0);
}

TEST(MainWiring, TheDropDownListsHoldTheirItemsInOrder)
{
    DemoFrame f;
    // Collects the action texts of the drop-down menu with the given index, in menu order.
    auto texts = [&](int menu) {
        QStringList out;
        for (QAction* a : f.frame->DropDownMenu(menu)->actions())
            out << a->text();
        return out;
    };
    EXPECT_EQ(texts(0), (QStringList{"更改主标题", "开学之前排课", "日常课表管理", "课表 框架", "教师 分配",
                                     "教室 编号", "排课 规则", "合规检查报告", "允许自命名班级名", "恢复原始班级名",
                                     "帮助文档", "退出"}));
    EXPECT_EQ(texts(1), (QStringList{"删除已排课表", "备份课表", "恢复课表", "自动备份", "从自动备份中恢复",
                                     "鼠标单击排课", "鼠标双击排课", "鼠标双击后拖拽", "教室一起拖拽"}));
    // This list is checked against CommandTexts::DisplayOptions itself, so it follows that list.
    EXPECT_EQ(texts(2), CommandTexts::DisplayOptions);
    EXPECT_EQ(texts(3), (QStringList{"字体、字号、小标题", "打印机设置..."}));
}

TEST(MainWiring, DisplayCommandsRepaintAndMarkersSwitchOnlyInClassAndTeacherViews)
{
    DemoFrame f;
    // Every id from DisplayOptionFirst to DisplayOptionFirst + DisplayOptionCount - 1 must have an
    // action before any of them is used.
    for (int i = 0; i < CommandId::DisplayOptionCount; ++i) {
        ASSERT_NE(f.frame->Action(CommandId::DisplayOptionFirst + i), nullptr);
    }

    // Option index 2 sets classShow to 2 and checks only its own action; the first option loses
    // its check.
    f.command(CommandId::DisplayOptionFirst + 2);
    EXPECT_EQ(f.model().State().settings.classShow, 2);
    EXPECT_TRUE(f.frame->Action(CommandId::DisplayOptionFirst + 2)->isChecked());
    EXPECT_FALSE(f.frame->Action(CommandId::DisplayOptionFirst)->isChecked());
    // The cycle: 2, 3, 0.
    f.command(CommandId::ClassStyle);
    EXPECT_EQ(f.model().State().settings.classShow, 3);
    f.command(CommandId::ClassStyle);
    EXPECT_EQ(f.model().State().settings.classShow, 0);

    // The marks pane is grey while markers are off and black while they are on.
    StatusPane* marks = f.frame->Pane(CommandId::PaneMarks);
    ASSERT_EQ(f.model().State().markersOn, 1);
    f.command(CommandId::PaneMarks);
    EXPECT_EQ(f.model().State().markersOn, 0);
    EXPECT_EQ(marks->palette().color(QPalette::WindowText), QColor(128, 128, 128));
    f.command(CommandId::PaneMarks);
    EXPECT_EQ(f.model().State().markersOn, 1);
    EXPECT_EQ(marks->palette().color(QPalette::WindowText), QColor(0, 0, 0));

    // Writable sets the room view directly, without a command; there the marker toggle leaves
    // markersOn at 1 and only writes the explanation to the prompt pane.
    Writable(f.model()).viewMode = ViewMode::Room;
    f.command(CommandId::PaneMarks);
    EXPECT_EQ(f.model().State().markersOn, 1);
    EXPECT_EQ(f.frame->PromptPane()->text(), CommandTexts::MarkersOnlyInClassAndTeacherViews);
    // The class-style cycle belongs to the class view.
    f.command(CommandId::ClassStyle);
    EXPECT_EQ(f.model().State().settings.classShow, 0);
}

TEST(MainWiring, AutoSchedulingRunsOnlyInEditModeBeforeTermAndRepaintsTheWeek)
{
    DemoFrame f;
    f.prompts.defaultAnswer = true;
    // A copy of the grid, so that any change made by a refused run can be seen.
    const auto before = f.model().State().cellGrid;

    // Daily management, edit mode off: nothing runs.
    EXPECT_FALSE(f.frame->Action(CommandId::AutoSchedule)->isEnabled());
    EXPECT_FALSE(f.wiring->Scheduling().RunAutoScheduling());
    EXPECT_EQ(f.model().State().cellGrid, before);
    EXPECT_TRUE(f.prompts.shown.isEmpty());

    // Pre-term mode alone is not enough; the run also needs edit mode.
    f.frame->SetPreTermMode(1);
    EXPECT_FALSE(f.wiring->Scheduling().RunAutoScheduling());   // still not in edit mode
    f.view()->SetEditMode(true);
    // Recomputes the actions' enabled state after the modes were set directly, before the action
    // is checked.
    f.frame->RefreshCommandStates();
    EXPECT_TRUE(f.frame->Action(CommandId::AutoSchedule)->isEnabled());

    // Option index 3 is chosen first, so the run must switch classShow back to 2.
    f.command(CommandId::DisplayOptionFirst + 3);
    f.command(CommandId::AutoSchedule);
    // The busy cursor must be restored once the run ends.
    EXPECT_EQ(QApplication::overrideCursor(), nullptr);
    EXPECT_EQ(f.model().State().checkMode, 0);
    // Rooms on show are switched to subjects and teachers first.
    EXPECT_EQ(f.model().State().settings.classShow, 2);
    // The run leaves the week marked as placed but not saved.
    EXPECT_EQ(f.model().GetDirtyState(), DirtyState::Placed);
    const auto [lessons, notShown] = f.lessonCounts();
    EXPECT_GT(lessons, 0);
    EXPECT_EQ(notShown, 0);
    // The unsaved run is offered for saving, and tab switching waits for it.
    EXPECT_TRUE(f.frame->Action(CommandId::Save)->isEnabled());
    EXPECT_FALSE(f.frame->LeftPane()->TabSwitchingEnabled());

    // Room and subject views, and a teacher view without its teacher week: nothing runs.
    const auto after = f.model().State().cellGrid;
    // ViewMode is built from each integer; every refusal must leave the grid equal to the copy
    // taken after the run.
    for (int mode : {2, 3, 0}) {
        Writable(f.model()).viewMode = ViewMode(mode);
        EXPECT_FALSE(f.wiring->Scheduling().RunAutoScheduling()) << mode;
        EXPECT_EQ(f.model().State().cellGrid, after) << mode;
    }
}

TEST(MainWiring, CloseWritesTheViewsValuesAndClosesTheConnection)
{
    DemoFrame f;
    // Option index 1 sets classShow to 1, which the close must then write to the profile's vdset
    // section.
    f.command(CommandId::DisplayOptionFirst + 1);
    f.frame->close();
    EXPECT_EQ(f.profile.GetInt(ProfileSection::vdset, ProfileKeys::ClassShow, -1), 1);
    EXPECT_EQ(f.profile.GetString(ProfileSection::vdset, ProfileKeys::FondName, QString()), f.model().State().settings.fondName);
    // The close must also close the application's database connection.
    EXPECT_FALSE(f.app.Database().IsOpen());
    // Nothing changed in the run: no question was asked.
    EXPECT_TRUE(f.prompts.shown.isEmpty());
}

TEST(MainWiring, ClassNameEditingNeedsThePermissionToSwitchOn)
{
    DemoFrame f;
    QTreeWidget* classes = f.frame->LeftPane()->Tree(CPppView::ClassTab);
    // The lambda captures both variables by reference, so changing granted later changes the
    // answer and asked counts every call.
    bool granted = false;
    int asked = 0;
    f.frame->m_askPassword = [&] { ++asked; return granted; };

    // Refused permission: one question asked, editing stays off and the tree keeps no edit
    // triggers.
    f.command(CommandId::CustomClassNames);
    EXPECT_EQ(asked, 1);
    EXPECT_FALSE(f.frame->m_classNameEditing);
    EXPECT_EQ(classes->editTriggers(), QAbstractItemView::NoEditTriggers);

    granted = true;
    f.command(CommandId::CustomClassNames);
    EXPECT_TRUE(f.frame->m_classNameEditing);
    EXPECT_TRUE(f.app.m_customClassNames);
    EXPECT_NE(classes->editTriggers(), QAbstractItemView::NoEditTriggers);
    EXPECT_TRUE(f.frame->Action(CommandId::CustomClassNames)->isChecked());

    // Switching off asks nothing.
    f.command(CommandId::CustomClassNames);
    // The count stays at 2, so switching editing off called the permission check no further time.
    EXPECT_EQ(asked, 2);
    EXPECT_FALSE(f.frame->m_classNameEditing);
    EXPECT_EQ(classes->editTriggers(), QAbstractItemView::NoEditTriggers);
}

// A new password alone is no change of the timetable: the close asks nothing about the run.
TEST(MainWiring, ANewPasswordAloneLeavesTheRunUnchanged)
{
    PasswordFrame f;
    // The installation's password belongs to what the run starts from, as at a real start.
    f.view()->ForgetChangesOfRun();
    // A zero-delay timer fires once the dialog's modal loop runs; it types the current password
    // and then the new one twice, pressing the change button after each, then rejects the dialog.
    QTimer::singleShot(0, [] {
        auto* dialog = qobject_cast<CPassWordDlg*>(QApplication::activeModalWidget());
        if (!dialog)
            return;
        for (const QString& text : {DemoPassword, QStringLiteral("1357"), QStringLiteral("1357")}) {
            dialog->Edit()->setText(text);
            dialog->ChangeButton()->click();
        }
        dialog->reject();
    });
    f.command(CommandId::EditMode);
    // The first settings value must verify against the new password, so the change reached the
    // database although the dialog was rejected.
    EXPECT_TRUE(PasswordStore::Verify(SettingsStore::Read(f.app.Database()).col2[0], QStringLiteral("1357")));
    EXPECT_FALSE(f.view()->ChangedInRun());
}

// 课表 框架 outside edit mode: a new password set in its password dialog stands, whether the
// framework dialog is cancelled or a change is confirmed, and whatever the close is answered; the
// start snapshot that a 否 brings back takes it too. (A run that changed only the password asks
// nothing at the close and leaves the snapshot as it was.)
TEST(MainWiring, ANewPasswordSetForTheFrameworkStands)
{
    for (const bool confirmChange : {false, true}) {
        SCOPED_TRACE(confirmChange);
        PasswordFrame f;
        const QString snapshot = f.dir.filePath(QStringLiteral("bgbak"));
        // A fresh start snapshot is taken first, giving the No at the close a known state to
        // return to.
        ASSERT_TRUE(BackupCommands::RefreshStartSnapshot(f.app.Database(), f.dir.path()));
        f.view()->ForgetChangesOfRun();
        f.frame->SetPreTermMode(0);
        QTimer dialogs;
        dialogs.setInterval(10);
        // The password dialog is tested first because the generic QDialog cast would match it too;
        // after changing the password the handler types the new one and accepts to pass the check.
        QObject::connect(&dialogs, &QTimer::timeout, [&] {
            QWidget* modal = QApplication::activeModalWidget();
            if (auto* password = qobject_cast<CPassWordDlg*>(modal)) {
                for (const QString& text : {DemoPassword, QStringLiteral("1357"), QStringLiteral("1357")}) {
                    password->Edit()->setText(text);
                    password->ChangeButton()->click();
                }
                password->Edit()->setText(QStringLiteral("1357"));
                password->accept();
            } else if (auto* framework = qobject_cast<QDialog*>(modal)) {
                if (confirmChange)
                    f.app.Database().Execute(QStringLiteral("UPDATE GridState SET Col2 = 'x' WHERE id = 9"));
                // Both cases reject the dialog, so only the direct write makes the run count as
                // changed.
                framework->reject();
            }
        });
        dialogs.start();
        f.command(CommandId::EditFramework);
        dialogs.stop();
        EXPECT_TRUE(PasswordStore::Verify(SettingsStore::Read(f.app.Database()).col2[0], QStringLiteral("1357")));
        EXPECT_EQ(f.view()->ChangedInRun(), confirmChange);

        // The close: 否 to the run's changes where it asks.
        f.prompts.shown.clear();
        // Every question at the close is answered No.
        f.prompts.defaultAnswer = false;
        f.command(CommandId::Exit);
        EXPECT_FALSE(f.frame->isVisible());
        const bool asked = std::any_of(f.prompts.shown.begin(), f.prompts.shown.end(),
                                       [](const auto& p) { return p.text == ShellTexts::KeepRunChanges; });
        EXPECT_EQ(asked, confirmChange);
        // The snapshot is checked only when the close asked, since only then was it brought back;
        // both files must keep the new password.
        const QStringList files = confirmChange ? QStringList{f.dir.filePath(QStringLiteral("Voveze20.mdb")), snapshot}
                                                : QStringList{f.dir.filePath(QStringLiteral("Voveze20.mdb"))};
        for (const QString& path : files) {
            CDatabase file;
            file.Open(path);
            const SettingsRows rows = SettingsStore::Read(file);
            EXPECT_TRUE(PasswordStore::Verify(rows.col2[0], QStringLiteral("1357"))) << path.toStdString();
            // The 否 brought the snapshot's data back.
            EXPECT_NE(rows.col2[8], QStringLiteral("x"));
        }
    }
}

TEST(MainWiring, EditModeAndTheModeSwitchAlwaysAskForThePassword)
{
    PasswordFrame f;
    PasswordTyper typer;
    QAction* edit = f.frame->Action(CommandId::EditMode);
    ASSERT_TRUE(edit->isCheckable());

    // A wrong password leaves edit mode off and the checkable action unchecked, after exactly one
    // password dialog.
    typer.next(QStringLiteral("1234"));
    f.command(CommandId::EditMode);
    EXPECT_EQ(typer.dialogs, 1);
    EXPECT_FALSE(f.view()->EditMode());
    EXPECT_FALSE(edit->isChecked());

    typer.next(DemoPassword);
    f.command(CommandId::EditMode);
    EXPECT_EQ(typer.dialogs, 2);
    EXPECT_TRUE(f.view()->EditMode());
    EXPECT_TRUE(edit->isChecked());
    // Entering reloads the class for editing: its plan list is the class's.
    EXPECT_GT(f.view()->PlanList()->count(), 0);

    // Switching to pre-term asks again although edit mode is on; a wrong password changes nothing.
    ASSERT_EQ(f.frame->PreTermMode(), 0);
    // A wrong password keeps pre-term mode off, and automatic scheduling stays disabled.
    typer.next(QStringLiteral("0000"));
    f.command(CommandId::PreTerm);
    EXPECT_EQ(typer.dialogs, 3);
    EXPECT_EQ(f.frame->PreTermMode(), 0);
    EXPECT_FALSE(f.frame->Action(CommandId::AutoSchedule)->isEnabled());

    typer.next(DemoPassword);
    f.command(CommandId::PreTerm);
    EXPECT_EQ(typer.dialogs, 4);
    EXPECT_EQ(f.frame->PreTermMode(), 1);
    EXPECT_EQ(f.frame->Pane(CommandId::PaneMode)->text(), ShellTexts::PaneModePreTerm);
    // The mouse-mode pane is black in pre-term mode and turns grey again in daily management.
    EXPECT_EQ(f.frame->Pane(CommandId::PaneMouseMode)->palette().color(QPalette::WindowText), QColor(0, 0, 0));
    EXPECT_TRUE(f.frame->Action(CommandId::PreTerm)->isChecked());
    EXPECT_FALSE(f.frame->Action(CommandId::Daily)->isChecked());
    EXPECT_TRUE(f.frame->Action(CommandId::AutoSchedule)->isEnabled());
    // Pre-term scheduling lays the plan list out below the grid.
    EXPECT_TRUE(f.view()->PlanList()->isVisible());

    typer.next(DemoPassword);
    f.command(CommandId::Daily);
    EXPECT_EQ(f.frame->PreTermMode(), 0);
    EXPECT_EQ(f.frame->Pane(CommandId::PaneMode)->text(), ShellTexts::PaneModeDaily);
    EXPECT_EQ(f.frame->Pane(CommandId::PaneMouseMode)->palette().color(QPalette::WindowText), QColor(128, 128, 128));
    EXPECT_FALSE(f.view()->PlanList()->isVisible());

    // Switching edit mode off asks no password; nothing was changed, so no question either.
    typer.next(DemoPassword);
    f.command(CommandId::EditMode);
    // Lets queued work finish before the prompt list is checked for questions.
    QApplication::processEvents();
    EXPECT_EQ(typer.dialogs, 5);
    EXPECT_FALSE(f.view()->EditMode());
    EXPECT_FALSE(edit->isChecked());
    EXPECT_TRUE(f.prompts.shown.isEmpty());
}

TEST(MainWiring, SaveWritesTheShownWeekAndDiscardRestoresTheStoredOne)
{
    DemoFrame f;
    f.frame->m_askPassword = [] { return true; };
    f.command(CommandId::EditMode);
    ASSERT_TRUE(f.view()->EditMode());
    CCourseModel& m = f.model();
    // Editing here needs the class scope, and the class's first timetable record must exist.
    ASSERT_EQ(m.GetScopeLevel(), ScopeLevel::Class);
    const int offset = m.GetClassRecordOffset();
    ASSERT_GE(offset, 0);
    const auto stored = m.State().cellGrid;
    const QString lesson = QStringLiteral("班会_*");
    // Reads record offset + period - 1, since periods count from 1, and returns its first day's
    // text.
    auto storedMonday = [&](int period) {
        TimetableRow row;
        EXPECT_TRUE(TimetableRows::ReadAt(f.app.Database(), offset + period - 1, &row));
        return row.day[0];
    };

    // Nothing unsaved: both commands are greyed and do nothing.
    EXPECT_FALSE(f.frame->Action(CommandId::Save)->isEnabled());
    // With nothing unsaved, the command asks nothing.
    f.command(CommandId::Save);
    EXPECT_TRUE(f.prompts.shown.isEmpty());

    // Discard: the stored week comes back, the flag is cleared.
    WritableCell(m, 1, 1) = lesson;
    // Filling a cell and setting the dirty state directly stands for an unsaved placement; the
    // command states must be refreshed before Discard is enabled.
    ModelTestAccess::SetDirty(m, DirtyState::Placed);
    f.frame->RefreshCommandStates();
    EXPECT_TRUE(f.frame->Action(CommandId::Discard)->isEnabled());
    f.command(CommandId::Discard);
    EXPECT_TRUE(f.prompts.shown.isEmpty());
    EXPECT_EQ(m.State().cellGrid, stored);
    EXPECT_EQ(m.GetDirtyState(), DirtyState::Clean);
    EXPECT_FALSE(f.frame->Action(CommandId::Discard)->isEnabled());

    // Save answered No keeps the change unsaved; Yes writes it.
    WritableCell(m, 1, 1) = lesson;
    ModelTestAccess::SetDirty(m, DirtyState::Placed);
    // The answers are consumed in order: the first Save gets No, the second Yes.
    f.prompts.answers = {false, true};
    f.command(CommandId::Save);
    ASSERT_EQ(f.prompts.shown.size(), 1);
    EXPECT_EQ(f.prompts.shown[0].text, CommandTexts::ConfirmSave);
    EXPECT_EQ(f.prompts.shown[0].caption, ShellTexts::HintCaption);
    EXPECT_EQ(m.GetDirtyState(), DirtyState::Placed);
    EXPECT_NE(storedMonday(1), lesson);
    f.command(CommandId::Save);
    EXPECT_EQ(m.GetDirtyState(), DirtyState::Clean);
    EXPECT_EQ(storedMonday(1), lesson);
    // A saved change marks the run as changed.
    EXPECT_TRUE(f.view()->ChangedInRun());
    EXPECT_FALSE(f.frame->Action(CommandId::Save)->isEnabled());

    // A change made outside edit mode (flag 2) is offered for saving in browse mode too.
    f.command(CommandId::EditMode);
    ASSERT_FALSE(f.view()->EditMode());
    WritableCell(m, 2, 1) = lesson;
    // The edited state is set outside edit mode; after a refresh, Save must be enabled in browse
    // mode as well.
    ModelTestAccess::SetDirty(m, DirtyState::CellEdited);
    f.frame->RefreshCommandStates();
    EXPECT_TRUE(f.frame->Action(CommandId::Save)->isEnabled());
    f.prompts.answers = {true};
    f.command(CommandId::Save);
    EXPECT_EQ(storedMonday(2), lesson);
}

TEST(MainWiring, LeavingEditModeOffersToSaveAndAnEmptySchoolCannotBeEdited)
{
    DemoFrame f;
    f.frame->m_askPassword = [] { return true; };
    f.command(CommandId::EditMode);
    CCourseModel& m = f.model();
    const auto stored = m.State().cellGrid;
    WritableCell(m, 1, 1) = QStringLiteral("班会_*");
    ModelTestAccess::SetDirty(m, DirtyState::Placed);
    f.prompts.answers = {false};
    f.command(CommandId::EditMode);
    EXPECT_FALSE(f.view()->EditMode());
    ASSERT_EQ(f.prompts.shown.size(), 1);
    // The leave question is a yes/no question, and answering No discards the change.
    EXPECT_EQ(f.prompts.shown[0].kind, QStringLiteral("yesno"));
    // Answered No: the change is thrown away.
    EXPECT_EQ(m.State().cellGrid, stored);
    EXPECT_EQ(m.GetDirtyState(), DirtyState::Clean);

    // A save that fails keeps edit mode and the unsaved week for another try.
    f.command(CommandId::EditMode);
    WritableCell(m, 1, 1) = QStringLiteral("班会_*");
    ModelTestAccess::SetDirty(m, DirtyState::Placed);
    // Two Yes answers are queued: the first meets the save that fails while the data sources are
    // closed, and the second answers the retry after they reopen.
    f.prompts.answers = {true, true};
    f.view()->CloseDataSources();
    f.command(CommandId::EditMode);
    EXPECT_TRUE(f.view()->EditMode());
    EXPECT_EQ(m.GetDirtyState(), DirtyState::Placed);
    EXPECT_EQ(m.Cell(1, 1), QStringLiteral("班会_*"));
    f.view()->ReopenDataSources();
    f.command(CommandId::EditMode);
    EXPECT_FALSE(f.view()->EditMode());
    EXPECT_EQ(m.GetDirtyState(), DirtyState::Clean);
    EXPECT_EQ(m.Cell(1, 1), QStringLiteral("班会_*"));

    f.prompts.shown.clear();
    const int classes = m.State().totalClassCount;
    // The class count is forced to 0 so the school looks empty, then restored afterwards.
    Writable(m).totalClassCount = 0;
    f.command(CommandId::EditMode);
    ASSERT_EQ(f.prompts.shown.size(), 1);
    // Text and caption of the warning are compared exactly.
    EXPECT_EQ(f.prompts.shown[0].text, QStringLiteral("您还未设置学校的基本班级，请核实！"));
    EXPECT_EQ(f.prompts.shown[0].caption, QStringLiteral("警告！"));
    Writable(m).totalClassCount = classes;
}

TEST(MainWiring, AScheduledRunSavedInPreTermEditModeIsKept)
{
    PasswordFrame f;
    PasswordTyper typer;
    f.prompts.defaultAnswer = true;
    // Each password-guarded command gets its own typed password, in the order of the commands.
    typer.next(DemoPassword);
    f.command(CommandId::PreTerm);
    typer.next(DemoPassword);
    f.command(CommandId::EditMode);
    ASSERT_EQ(f.frame->PreTermMode(), 1);
    ASSERT_TRUE(f.view()->EditMode());

    CCourseModel& m = f.model();
    // Start from an empty week so that the run has something to place.
    for (int p = 1; p <= m.State().periodsPerDay; ++p)
        for (int d = 1; d <= m.State().days; ++d)
            WritableCell(m, p, d).clear();
    ModelTestAccess::SetDirty(m, DirtyState::Placed);
    f.command(CommandId::Save);
    f.prompts.shown.clear();

    f.command(CommandId::AutoSchedule);
    ASSERT_EQ(m.GetDirtyState(), DirtyState::Placed);
    const auto scheduled = m.State().cellGrid;
    int lessons = 0;
    // Counts the cells that are not empty; at least one lesson must have been placed.
    for (const auto& period : scheduled)
        for (const QString& cell : period)
            lessons += cell.isEmpty() ? 0 : 1;
    EXPECT_GT(lessons, 0);
    const int offset = m.GetClassRecordOffset();

    f.command(CommandId::Save);
    EXPECT_EQ(m.GetDirtyState(), DirtyState::Clean);
    for (int p = 1; p <= m.State().periodsPerDay; ++p) {
        TimetableRow row;
        ASSERT_TRUE(TimetableRows::ReadAt(f.app.Database(), offset + p - 1, &row));
        for (int d = 1; d <= m.State().days; ++d) {
            // Stored days count from 0 and the grid's days from 1, hence d - 1.
            EXPECT_EQ(row.day[size_t(d - 1)], scheduled[p][d]) << p << d;
        }
    }
    // Leaving edit mode asks nothing more, and a discard now shows the saved run.
    f.command(CommandId::EditMode);
    EXPECT_FALSE(f.view()->EditMode());
    // Discarding reloads the stored week, so equality with the scheduled grid shows that the save
    // persisted.
    m.SaveOrDiscardChanges(false);
    EXPECT_EQ(m.State().cellGrid, scheduled);
}

TEST(MainWiringSetup, RestoringDefaultClassNamesNeedsYesAndEmptiesEveryGradesNames)
{
    DemoFrame f;
    CDatabase& db = f.app.Database();
    // An UPDATE with no WHERE sets names on every grade row, including rows past the grades the
    // list shows.
    db.Execute(QStringLiteral("UPDATE GradeSet SET Ex1 = 'A,B,'"));
    const QString file = QDir(f.dir.path()).filePath(QStringLiteral("ExClass.txt"));
    // The names file is created so its removal by the restore can be observed.
    ASSERT_TRUE(TextFile::Write(file, QStringLiteral("x")));
    const auto names = [&db] {
        QStringList out;
        for (const DbRow& r : db.Query(QStringLiteral("SELECT Ex1 FROM GradeSet ORDER BY id")))
            out << r.value(0).toString();
        return out;
    };
    const QStringList before = names();

    // Without the edit permission nothing is asked and nothing changes.
    f.frame->m_askPassword = [] { return false; };
    // Refused permission: no question is asked and nothing changes.
    f.command(CommandId::RestoreDefaultClassNames);
    EXPECT_TRUE(f.prompts.shown.isEmpty());
    EXPECT_EQ(names(), before);

    f.frame->m_askPassword = [] { return true; };
    // Permitted but answered No: the names and the file are both kept.
    f.prompts.answers = {false};
    f.command(CommandId::RestoreDefaultClassNames);
    EXPECT_EQ(names(), before);
    EXPECT_TRUE(QFile::exists(file));

    f.prompts.answers = {true};
    f.command(CommandId::RestoreDefaultClassNames);
    EXPECT_EQ(f.prompts.shown.last().text, CommandTexts::ConfirmRestoreClassNames);
    // Every row, also those past the grades the list shows.
    for (const QString& n : names())
        EXPECT_TRUE(n.isEmpty());
    EXPECT_FALSE(QFile::exists(file));
    EXPECT_FALSE(f.model().State().customNamesShown);
}

TEST(MainWiringSetup, AMissingHelpPageIsReported)
{
    DemoFrame f;
    // The removal's result is ignored, so Help must report the page whether or not it existed
    // before.
    QFile::remove(QDir(f.dir.path()).filePath(QStringLiteral("help.html")));
    f.command(CommandId::Help);
    ASSERT_FALSE(f.prompts.shown.isEmpty());
    EXPECT_EQ(f.prompts.shown.last().text, CommandTexts::HelpMissing);
}
