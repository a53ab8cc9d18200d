#include "platform/core/Profile.h"
#include "platform/core/Prompts.h"
#include "platform/widgets/MSFlexGrid.h"
#include "school/store/TimetableRows.h"
#include "tests/support/ModelTestAccess.h"
#include "tests/support/TempDatabase.h"
#include "tests/view/widgets/EditView.h"
#include "view/core/ViewHost.h"
#include "view/core/ViewTexts.h"
#include "view/core/editing/CellCommands.h"
#include "view/core/editing/EditTexts.h"
#include "view/widgets/CellEditDlg.h"
#include "view/widgets/CourseView.h"
#include "view/widgets/ViewEditing.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QComboBox>
#include <QLineEdit>
#include <QListWidget>
#include <QMouseEvent>
#include <QPushButton>
#include <QTimer>

static void PrintTo(const QString& s, std::ostream* os) { *os << '"' << s.toStdString() << '"'; }

namespace {

// 王丽华 teaches 初^一.1 on Monday's first period already (the fixture's lesson).
const QString TeacherWeekPlan = QStringLiteral("(1) 初^一.1>语文_6  (2) 初^一.1>班会_1  (3) 初^一.2>语文_2");

} // namespace

TEST(ViewEditing, ALessonDraggedWithTheMouseMovesOrSwaps)
{
    EditView v;
    v.view.Model().SetMouseMode(2);
    v.doubleClick(v.centre(1, 1));
    ASSERT_NE(v.view.Model().State().sourceCell.row, -1);
    v.drag(v.centre(1, 1), v.centre(1, 4));
    EXPECT_EQ(v.cell(1, 4), QStringLiteral("语文_王丽华"));
    EXPECT_EQ(v.cell(1, 1), QString());
    EXPECT_EQ(v.view.Model().GetDirtyState(), DirtyState::CellEdited);

    // Onto another lesson: the two change places.
    v.doubleClick(v.centre(1, 4));
    v.drag(v.centre(1, 4), v.centre(2, 2));
    EXPECT_EQ(v.cell(2, 2), QStringLiteral("语文_王丽华"));
    EXPECT_EQ(v.cell(1, 4), QStringLiteral("数学_孙伟"));
}

TEST(ViewEditing, ADropARuleRefusesChangesNothing)
{
    EditView v;
    v.view.Model().SetMouseMode(2);
    // 孙伟 teaches class 2 on Tuesday's first period: his lesson cannot go there.
    v.doubleClick(v.centre(2, 2));
    v.drag(v.centre(2, 2), v.centre(1, 2));
    EXPECT_EQ(v.cell(1, 2), QString());
    EXPECT_EQ(v.cell(2, 2), QStringLiteral("数学_孙伟"));
    EXPECT_EQ(v.view.Model().GetDirtyState(), DirtyState::Clean);
    // Hovering the refused cell says why.
    v.move(v.centre(1, 3));
    v.move(v.centre(1, 2));
    EXPECT_GT(v.view.Model().Hint(1, 2), 0);
}

TEST(ViewEditing, APlanLinePlacedByClickLandsAndASecondClickEmptiesIt)
{
    EditView v;
    v.view.Model().SetMouseMode(0);
    QListWidget* list = v.view.PlanList();
    int line = -1;
    for (int i = 2; i < list->count(); ++i)
        if (list->item(i)->text().contains(QLatin1Char('_')) && list->item(i)->text().contains(QLatin1Char('='))) {
            line = i;
            break;
        }
    ASSERT_GE(line, 2);
    const QString head = list->item(line)->text().section(QLatin1Char('_'), 0, 0);
    list->setCurrentRow(line);
    v.click(v.centre(3, 5));
    EXPECT_TRUE(v.cell(3, 5).startsWith(head + QLatin1Char('_'))) << v.cell(3, 5).toStdString();
    for (int i = 0; i < list->count(); ++i)
        if (list->item(i)->text().startsWith(head + QLatin1Char('_')))
            list->setCurrentRow(i);
    v.click(v.centre(3, 5));
    EXPECT_EQ(v.cell(3, 5), QString());
}

TEST(ViewEditing, TheCellDialogChangesTheCellOnOkAndNotOnCancel)
{
    EditView v;
    CEditGridCellDlg::DeferredStepMs = 0;
    v.move(v.centre(1, 1));
    QTimer::singleShot(0, [] {
        auto* dlg = qobject_cast<CEditGridCellDlg*>(QApplication::activeModalWidget());
        ASSERT_NE(dlg, nullptr);
        dlg->RemarkField()->setText(QStringLiteral("带书"));
        dlg->OkButton()->click();
    });
    v.view.Editing()->EditCell();
    EXPECT_EQ(v.cell(1, 1), QStringLiteral("语文_王丽华^)带书"));

    QTimer::singleShot(0, [] {
        auto* dlg = qobject_cast<CEditGridCellDlg*>(QApplication::activeModalWidget());
        ASSERT_NE(dlg, nullptr);
        dlg->RemarkField()->setText(QStringLiteral("别的"));
        dlg->reject();
    });
    v.view.Editing()->EditCell();
    EXPECT_EQ(v.cell(1, 1), QStringLiteral("语文_王丽华^)带书"));
}

TEST(ViewEditing, TheCellDialogOfACombinedLessonWritesEveryClass)
{
    EditView v;
    CEditGridCellDlg::DeferredStepMs = 0;
    const QList<qint64> ids = TimetableRows::Ids(v.temp.db);
    TimetableRows::WriteDay(v.temp.db, ids.at(v.periods), 1, QStringLiteral("语文_王丽华")); // class 2 joins class 1
    CCourseModel& m = v.view.Model();
    m.SwitchToView(ViewMode::Teacher);
    ASSERT_TRUE(m.SelectTeacherByName(QStringLiteral("王丽华")));
    ASSERT_TRUE(v.cell(1, 1).contains(QLatin1Char('\t'))) << v.cell(1, 1).toStdString();
    v.move(v.centre(1, 2));
    v.move(v.centre(1, 1));
    v.prompts.answers = {true, true}; // confirm the change, and for every class
    QStringList chooser;
    bool stayedOpen = false;
    QTimer::singleShot(0, [&] {
        auto* dlg = qobject_cast<CEditGridCellDlg*>(QApplication::activeModalWidget());
        ASSERT_NE(dlg, nullptr);
        for (int i = 0; i < dlg->ClassChooser()->count(); ++i)
            chooser << dlg->ClassChooser()->itemText(i);
        dlg->RemarkField()->setText(QStringLiteral("带书"));
        dlg->OkButton()->click();
        stayedOpen = dlg->isVisible();
        if (stayedOpen)
            dlg->reject();
    });
    v.view.Editing()->EditCell();
    EXPECT_EQ(chooser, (QStringList{m.GetClassPlainName(1), m.GetClassPlainName(2)}));
    EXPECT_FALSE(stayedOpen);
    const QList<TimetableRow> rows = TimetableRows::ReadAll(v.temp.db);
    EXPECT_EQ(rows.at(0).day[0], QStringLiteral("语文_王丽华^)带书"));
    EXPECT_EQ(rows.at(v.periods).day[0], QStringLiteral("语文_王丽华^)带书"));
}

// The file refuses the lesson that the cell dialog or the remark writes in the teacher view: the
// message says that nothing changed, and the week on show is again what the file holds.
TEST(ViewEditing, ARefusedCellWriteOfTheTeacherViewSaysThatNothingChanged)
{
    for (const bool dialog : {true, false}) {
        SCOPED_TRACE(dialog ? "cell dialog" : "remark");
        EditView v;
        CEditGridCellDlg::DeferredStepMs = 0;
        CCourseModel& m = v.view.Model();
        m.SwitchToView(ViewMode::Teacher);
        ASSERT_TRUE(m.SelectTeacherByName(QStringLiteral("王丽华")));
        const QString shown = v.cell(1, 1);
        ASSERT_FALSE(shown.isEmpty());
        v.move(v.centre(1, 2));
        v.move(v.centre(1, 1));
        v.temp.db.setWriteHook([](const QString&) { throw DbError(QStringLiteral("磁盘已满")); });
        v.prompts.answers = {true}; // confirm the change
        bool stayedOpen = false;
        if (dialog) {
            QTimer::singleShot(0, [&] {
                auto* dlg = qobject_cast<CEditGridCellDlg*>(QApplication::activeModalWidget());
                ASSERT_NE(dlg, nullptr);
                dlg->RemarkField()->setText(QStringLiteral("带书"));
                dlg->OkButton()->click();
                stayedOpen = dlg->isVisible();
                dlg->reject();
            });
            v.view.Editing()->EditCell();
            EXPECT_TRUE(stayedOpen); // its fields still hold the change for another OK
        } else {
            v.view.Editing()->askText = [](const QString&, const QString&, int, bool) {
                return std::optional<QString>(QStringLiteral("带书"));
            };
            v.view.Editing()->RunCellCommand(CellCommandId::EditRemark);
        }
        v.temp.db.setWriteHook({});
        ASSERT_FALSE(v.prompts.shown.isEmpty());
        EXPECT_EQ(v.prompts.shown.last().text, ViewTexts::CellWriteFailed + QStringLiteral("磁盘已满"));
        EXPECT_EQ(TimetableRows::ReadAll(v.temp.db).at(0).day[0], QStringLiteral("语文_王丽华"));
        EXPECT_EQ(v.cell(1, 1), shown);
    }
}

TEST(ViewEditing, RestoringTheOldValueInTheCellDialog)
{
    EditView v;
    CEditGridCellDlg::DeferredStepMs = 0;
    WritableCell(v.view.Model(), 1, 1) = QStringLiteral("数学_孙伟^240315语文_王丽华)");
    v.view.Model().SetTeacherLists({QStringLiteral("孙伟"), QStringLiteral("王丽华")}, QStringLiteral("+"), QString());
    v.move(v.centre(1, 2));
    v.move(v.centre(1, 1));
    QTimer::singleShot(0, [] {
        auto* dlg = qobject_cast<CEditGridCellDlg*>(QApplication::activeModalWidget());
        ASSERT_NE(dlg, nullptr);
        dlg->RestoreButton()->click();
        EXPECT_EQ(dlg->SubjectField()->text(), QStringLiteral("语文"));
        EXPECT_EQ(dlg->TeacherField()->text(), QStringLiteral("王丽华"));
        dlg->OkButton()->click();
    });
    v.view.Editing()->EditCell();
    EXPECT_EQ(v.cell(1, 1), QStringLiteral("语文_王丽华"));
}

// A memo another tool wrote without its ")" is the cell's remark: it is marked as one, goes with
// its lesson in a drag and is saved with it; the ")" of a unified lesson on record starts no
// remark.
TEST(ViewEditing, TheGridAndADragReadTheMemoAsItStands)
{
    EditView v;
    v.view.Model().SetRoomsFollowDrag(false);
    v.storeClassCells({{1, 1, QStringLiteral("语文_王丽华-101^补课")},
                       {2, 2, QStringLiteral("数学_孙伟^250301英语_何静(校))")},
                       {3, 3, QStringLiteral("-^250301升旗(校))")}});
    EXPECT_TRUE(v.shown(1, 1).endsWith(QStringLiteral("▲"))) << v.shown(1, 1).toStdString();
    EXPECT_FALSE(v.shown(1, 1).startsWith(QStringLiteral("▲"))) << v.shown(1, 1).toStdString();
    EXPECT_TRUE(v.shown(2, 2).startsWith(QStringLiteral("▲"))) << v.shown(2, 2).toStdString();
    EXPECT_FALSE(v.shown(2, 2).endsWith(QStringLiteral("▲"))) << v.shown(2, 2).toStdString();
    EXPECT_EQ(v.shown(3, 3), QStringLiteral("▲-"));

    v.view.Model().SetMouseMode(2);
    v.doubleClick(v.centre(1, 1));
    v.drag(v.centre(1, 1), v.centre(1, 4));
    EXPECT_EQ(v.cell(1, 4), QStringLiteral("语文_王丽华^)补课"));
    EXPECT_TRUE(v.shown(1, 4).endsWith(QStringLiteral("▲"))) << v.shown(1, 4).toStdString();
    ASSERT_TRUE(v.view.Model().SaveOrDiscardChanges(true));
    const QList<TimetableRow> rows = TimetableRows::ReadAll(v.temp.db);
    EXPECT_EQ(rows.at(0).day[0], QString());
    EXPECT_EQ(rows.at(0).day[3], QStringLiteral("语文_王丽华^)补课"));
    EXPECT_EQ(rows.at(1).day[1], QStringLiteral("数学_孙伟^250301英语_何静(校))"));
}

// In daily management a cell that holds no change record has no old value: 恢复旧值 is off and
// the lesson stays, in the class view and in the teacher view, which writes at once.
TEST(ViewEditing, NoOldValueToRestoreWithoutARecord)
{
    EditView v;
    CEditGridCellDlg::DeferredStepMs = 0;
    v.host.preTerm = 0;
    v.storeClassCells({{1, 3, QStringLiteral("升旗(校)")}, {1, 5, QStringLiteral("数学_孙伟^261218语文_王丽华)")}});
    v.view.Model().SetTeacherLists({QStringLiteral("孙伟"), QStringLiteral("王丽华")}, QStringLiteral("+"), QString());
    const struct { int day; QString cell; bool restorable; } cases[] = {
        {1, QStringLiteral("语文_王丽华"), false},
        {3, QStringLiteral("升旗(校)"), false},
        {5, QStringLiteral("数学_孙伟^261218语文_王丽华)"), true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.cell.toStdString());
        bool restorable = !c.restorable;
        v.withCellDialog(1, c.day, [&](CEditGridCellDlg* dlg) {
            restorable = dlg->RestoreButton()->isEnabled();
            dlg->RestoreButton()->click();
            dlg->OkButton()->click();
        });
        EXPECT_EQ(restorable, c.restorable);
        if (!c.restorable) {
            EXPECT_EQ(v.cell(1, c.day), c.cell);
            EXPECT_EQ(v.prompts.shown.last().text, EditTexts::NothingChanged);
        }
    }
    EXPECT_TRUE(v.cell(1, 5).startsWith(QStringLiteral("语文_王丽华^"))) << v.cell(1, 5).toStdString();

    v.showTeacher(TeacherWeekPlan);
    bool restorable = true;
    v.withCellDialog(1, 1, [&](CEditGridCellDlg* dlg) {
        restorable = dlg->RestoreButton()->isEnabled();
        dlg->RestoreButton()->click();
        dlg->OkButton()->click();
    });
    EXPECT_FALSE(restorable);
    EXPECT_EQ(TimetableRows::ReadAll(v.temp.db).at(0).day[0], QStringLiteral("语文_王丽华"));
}

// Placing from the teacher's plan list counts every placement at once, by click and by
// double-click: the line counts down while it stays selected, goes when its lessons are all
// placed, and then a further click places nothing. Emptying a cell gives the line back.
TEST(ViewEditing, TheTeacherPlanListCountsDownWithEveryPlacement)
{
    for (const int mouseMode : {0, 1}) {
        SCOPED_TRACE(mouseMode);
        EditView v;
        v.view.Model().SetMouseMode(mouseMode);
        const auto place = [&](int period, int day) {
            if (mouseMode == 0)
                v.click(v.centre(period, day));
            else
                v.doubleClick(v.centre(period, day));
        };
        v.showTeacher(TeacherWeekPlan);
        const QString chinese = QStringLiteral("(1) 初^一.1>语文_5"), meeting = QStringLiteral("(2) 初^一.1>班会_1");
        ASSERT_EQ(v.planLines(), (QStringList{QString(), chinese, meeting, QStringLiteral("(3) 初^一.2>语文_2")}));

        v.view.PlanList()->setCurrentRow(3);
        place(2, 3);
        EXPECT_EQ(v.cell(2, 3), QStringLiteral("初^一.2>语文"));
        EXPECT_EQ(v.planLines(), (QStringList{QString(), chinese, meeting, QStringLiteral("(3) 初^一.2>语文_1")}));
        EXPECT_EQ(v.selectedLine(), QStringLiteral("(3) 初^一.2>语文_1"));

        place(2, 4);
        EXPECT_EQ(v.cell(2, 4), QStringLiteral("初^一.2>语文"));
        EXPECT_EQ(v.planLines(), (QStringList{QString(), chinese, meeting}));
        EXPECT_EQ(v.selectedLine(), QString());

        // Beyond the plan: nothing is left to place.
        place(2, 5);
        EXPECT_EQ(v.cell(2, 5), QString());
        EXPECT_EQ(v.planLines(), (QStringList{QString(), chinese, meeting}));

        // The empty line empties a cell: one lesson of the line is to place again.
        place(2, 4);
        EXPECT_EQ(v.cell(2, 4), QString());
        EXPECT_EQ(v.planLines(), (QStringList{QString(), chinese, meeting, QStringLiteral("(3) 初^一.2>语文_1")}));
        EXPECT_EQ(v.selectedLine(), QString());

        // Clicking a lesson with its own line selected empties the cell too.
        v.view.PlanList()->setCurrentRow(3);
        place(2, 3);
        EXPECT_EQ(v.cell(2, 3), QString());
        EXPECT_EQ(v.planLines().value(3), QStringLiteral("(3) 初^一.2>语文_2"));
        EXPECT_EQ(v.selectedLine(), QStringLiteral("(3) 初^一.2>语文_2"));
    }
}

// A lesson dropped over another one that may not go back to the source cell replaces it: the
// lesson that went is counted as not placed again.
TEST(ViewEditing, ADropThatReplacesATeacherLessonGivesItsLineBack)
{
    EditView v;
    const QList<qint64> ids = TimetableRows::Ids(v.temp.db);
    TimetableRows::WriteDay(v.temp.db, ids.at(4), 3, QStringLiteral("语文_王丽华"));
    TimetableRows::WriteDay(v.temp.db, ids.at(v.periods + 5), 2, QStringLiteral("语文_王丽华"));
    v.showTeacher(TeacherWeekPlan);
    ASSERT_EQ(v.cell(5, 3), QStringLiteral("初^一.1>语文"));
    ASSERT_EQ(v.cell(6, 2), QStringLiteral("初^一.2>语文"));
    const QString meeting = QStringLiteral("(2) 初^一.1>班会_1"), otherClass = QStringLiteral("(3) 初^一.2>语文_1");
    ASSERT_EQ(v.planLines(), (QStringList{QString(), QStringLiteral("(1) 初^一.1>语文_4"), meeting, otherClass}));

    v.view.Model().SetMouseMode(2);
    v.doubleClick(v.centre(6, 2));
    ASSERT_NE(v.view.Model().State().sourceCell.row, -1);
    // Join the lesson there, then replace it: as stored, class 2 has its 语文 at the source cell.
    v.prompts.answers = {true, true};
    v.drag(v.centre(6, 2), v.centre(5, 3));
    EXPECT_EQ(v.cell(5, 3), QStringLiteral("初^一.2>语文"));
    EXPECT_EQ(v.cell(6, 2), QString());
    EXPECT_EQ(v.planLines(), (QStringList{QString(), QStringLiteral("(1) 初^一.1>语文_5"), meeting, otherClass}));
}

// A later teacher of a joint item has "_", the count and "=" with the earlier teachers: the line
// is listed by its count, counts down and goes like any other.
TEST(ViewEditing, AJointItemLineOfTheTeacherPlanListCountsDown)
{
    EditView v;
    v.view.Model().SetMouseMode(0);
    v.showTeacher(QStringLiteral("(1) 初^一.1>语文_6  (2) 初^一.2>语文_2=陈建国"));
    ASSERT_EQ(v.planLines(), (QStringList{QString(), QStringLiteral("(1) 初^一.1>语文_5"), QStringLiteral("(2) 初^一.2>语文_2")}));
    v.view.PlanList()->setCurrentRow(2);
    v.click(v.centre(2, 3));
    EXPECT_EQ(v.cell(2, 3), QStringLiteral("初^一.2>语文"));
    EXPECT_EQ(v.planLines().value(2), QStringLiteral("(2) 初^一.2>语文_1"));
}
