#include "tests/support/DemoFrame.h"

#include "shell/core/frame/CommandIds.h"
#include "shell/core/frame/FrameRules.h"

#include "shell/widgets/StatusPane.h"

#include "school/store/TimetableRows.h"
#include "shell/widgets/PppView.h"
#include "tests/support/GridMouse.h"
#include "view/widgets/CellEditDlg.h"
#include "view/widgets/ViewEditing.h"

#include <QAction>
#include <QDateEdit>
#include <QLineEdit>
#include <QListWidget>
#include <QTreeWidget>

TEST(EditCommands, EditModeIsOnOnlyAfterThePasswordDialogEndsWithOk)
{
    PasswordFrame f;
    bool editWhileAsking = true;
    QTimer::singleShot(0, [&] {
        editWhileAsking = f.view()->EditMode();
        if (auto* dialog = qobject_cast<QDialog*>(QApplication::activeModalWidget()))
            dialog->reject();
    });
    f.command(CommandId::EditMode);
    EXPECT_FALSE(editWhileAsking);
    EXPECT_FALSE(f.view()->EditMode());
    EXPECT_FALSE(f.frame->Action(CommandId::EditMode)->isChecked());
}

TEST(EditCommands, MouseModesAndRoomsFollowingTheDrag)
{
    PasswordFrame f;
    PasswordTyper typer;
    typer.next(DemoPassword);
    f.command(CommandId::PreTerm);
    for (int mode : {0, 2, 1}) {
        f.command(CommandId::MouseModeFirst + mode);
        EXPECT_EQ(f.view()->MouseMode(), mode);
        EXPECT_EQ(f.frame->Pane(CommandId::PaneMouseMode)->text(), FrameRules::MouseModeText(mode));
        EXPECT_TRUE(f.frame->Action(CommandId::MouseModeFirst + mode)->isChecked());
    }
    const bool follow = f.model().State().roomsFollowDrag != 0;
    f.command(CommandId::RoomsFollowDrag);
    EXPECT_NE(f.model().State().roomsFollowDrag != 0, follow);
}

namespace {

// Whether the toolbar offers saving and discarding, as it shows them now (no menu opened).
std::pair<bool, bool> SaveDiscardShown(const DemoFrame& f)
{
    return {f.frame->Action(CommandId::Save)->isEnabled(), f.frame->Action(CommandId::Discard)->isEnabled()};
}

const std::pair<bool, bool> Offered{true, true};
const std::pair<bool, bool> NotOffered{false, false};

} // namespace

// Every edit that leaves the week unsaved offers 保存更新 and 放弃保存 at once, whichever path
// made it; each edit below is the last thing before the check (no command, no menu).
TEST(EditCommands, TeacherViewPlacementsAndEmptyingOfferSavingAtOnce)
{
    DemoFrame f;
    f.frame->m_askPassword = [] { return true; };
    CCourseModel& m = f.model();
    // 王丽华 teaches 初^一.1 on Tuesday's first period; that lesson is taken out of the stored
    // week, so that her plan has one line left to place.
    const QList<qint64> ids = TimetableRows::Ids(f.app.Database());
    TimetableRows::WriteDay(f.app.Database(), ids.at(0), 2, QString());
    f.command(CommandId::PreTerm);
    f.command(CommandId::EditMode);
    f.command(CommandId::MouseModeFirst); // click mode
    CPppView* pane = f.frame->LeftPane();
    pane->setCurrentIndex(CPppView::TeacherTab);
    QTreeWidget* tree = pane->Tree(CPppView::TeacherTab);
    tree->setCurrentItem(tree->topLevelItem(0)->child(0));
    ASSERT_EQ(m.State().currentTeacher, QStringLiteral("王丽华"));
    ASSERT_TRUE(m.Cell(1, 2).isEmpty());
    ASSERT_EQ(SaveDiscardShown(f), NotOffered);
    GridMouse mouse{*f.view()};
    QListWidget* list = f.view()->PlanList();

    // A placement from the plan list.
    ASSERT_EQ(list->count(), 2);
    list->setCurrentRow(1);
    mouse.click(1, 2);
    ASSERT_FALSE(m.Cell(1, 2).isEmpty());
    EXPECT_EQ(SaveDiscardShown(f), Offered);
    f.command(CommandId::Discard);
    ASSERT_EQ(SaveDiscardShown(f), NotOffered);

    // Emptying a lesson with the plan list's empty line.
    ASSERT_FALSE(m.Cell(1, 3).isEmpty());
    list->setCurrentRow(0);
    mouse.click(1, 3);
    ASSERT_TRUE(m.Cell(1, 3).isEmpty());
    EXPECT_EQ(SaveDiscardShown(f), Offered);
}

TEST(EditCommands, ACellDialogsOkInDailyManagementOffersSavingAtOnce)
{
    DemoFrame f;
    f.frame->m_askPassword = [] { return true; };
    CEditGridCellDlg::DeferredStepMs = 0;
    CCourseModel& m = f.model();
    ASSERT_EQ(f.frame->PreTermMode(), 0);
    ASSERT_FALSE(f.view()->EditMode());
    ASSERT_EQ(SaveDiscardShown(f), NotOffered);
    ASSERT_FALSE(m.Cell(1, 1).isEmpty());
    GridMouse{*f.view()}.move(1, 1);
    QTimer::singleShot(0, [] {
        auto* dlg = qobject_cast<CEditGridCellDlg*>(QApplication::activeModalWidget());
        ASSERT_NE(dlg, nullptr);
        dlg->RemarkField()->setText(QStringLiteral("带书"));
        dlg->OkButton()->click();
    });
    f.view()->Editing()->EditCell();
    ASSERT_TRUE(m.Cell(1, 1).endsWith(QStringLiteral(")带书"))) << m.Cell(1, 1).toStdString();
    // Changed in a cell: offered also outside edit mode.
    EXPECT_EQ(SaveDiscardShown(f), Offered);
}

// Daily management: the cell dialog's change of a cell whose lesson was removed records, with the
// picker's date, the lesson that the removed one's record names.
TEST(EditCommands, TheCellDialogOnARemovedLessonRecordsTheLessonItsRecordNames)
{
    const QString removed = QStringLiteral("-^240910生物_丁娜)");
    DemoFrame f([&](CDatabase& db) { TimetableRows::WriteDay(db, TimetableRows::Ids(db).at(0), 1, removed); });
    f.frame->m_askPassword = [] { return true; };
    CEditGridCellDlg::DeferredStepMs = 0;
    CCourseModel& m = f.model();
    ASSERT_EQ(f.frame->PreTermMode(), 0);
    ASSERT_EQ(m.Cell(1, 1), removed);
    GridMouse{*f.view()}.move(1, 1);
    QTimer::singleShot(0, [] {
        auto* dlg = qobject_cast<CEditGridCellDlg*>(QApplication::activeModalWidget());
        ASSERT_NE(dlg, nullptr);
        dlg->SubjectField()->setText(QStringLiteral("语文"));
        dlg->TeacherField()->setText(QStringLiteral("王丽华"));
        dlg->DatePicker()->setDate(QDate(2025, 3, 1));
        dlg->OkButton()->click();
    });
    f.view()->Editing()->EditCell();
    EXPECT_EQ(m.Cell(1, 1), QStringLiteral("语文_王丽华^250301生物_丁娜)"));
}

TEST(EditCommands, ARoomPlacedByClickOffersSavingAtOnce)
{
    DemoFrame f;
    f.frame->m_askPassword = [] { return true; };
    CCourseModel& m = f.model();
    f.command(CommandId::PreTerm);
    f.command(CommandId::EditMode);
    f.command(CommandId::MouseModeFirst);
    f.command(CommandId::DisplayOptionFirst + 3); // rooms shown: the plan list lists the rooms
    ASSERT_EQ(SaveDiscardShown(f), NotOffered);
    QListWidget* list = f.view()->PlanList();
    const int firstRoom = m.State().departmentCount + 3;
    ASSERT_GT(list->count(), firstRoom);
    list->setCurrentRow(firstRoom);
    const QString room = list->item(firstRoom)->text().trimmed();
    ASSERT_FALSE(m.Cell(1, 1).isEmpty());
    ASSERT_EQ(m.Hint(1, 1), 0) << room.toStdString();
    GridMouse{*f.view()}.click(1, 1);
    ASSERT_TRUE(m.Cell(1, 1).contains(QLatin1Char('-') + room)) << m.Cell(1, 1).toStdString();
    EXPECT_EQ(SaveDiscardShown(f), Offered);
}
