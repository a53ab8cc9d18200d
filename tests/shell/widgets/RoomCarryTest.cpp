// Offscreen, on a school of two departments: a room renamed or deleted in the room dialog is
// renamed in, or taken off, the placed lessons, and the class or room on show shows it at once.
#include "platform/core/DbErrorText.h"
#include "school/formats/CellDescriptor.h"
#include "school/store/TimetableRows.h"
#include "setup/core/rooms/RoomTexts.h"
#include "setup/widgets/lists/ComboListCtrl.h"
#include "setup/widgets/rooms/ClassRoomPage.h"
#include "shell/core/frame/CommandIds.h"
#include "shell/widgets/PppView.h"
#include "tests/support/DemoFrame.h"
#include "tests/support/StaleNames.h"
#include "tests/support/TwoDepartmentSchool.h"
#include "view/core/ViewTexts.h"

#include <QLineEdit>
#include <QPushButton>
#include <QTabBar>
#include <QTreeWidget>

namespace {
// 初^一.1's Tuesday period 1 and Thursday period 1 lessons in the laboratories SY0101 and
// SY0102, and a senior class in SY0101 (the copy of the school).
void Laboratories(CDatabase& db)
{
    db.Execute(QStringLiteral("UPDATE Wendrix SET Tuesday=Tuesday || '-SY0101', Thursday=Thursday || '-SY0102' WHERE id=1"));
    twodept::Double(db);
}

int RowOf(CClassRoomPage* rooms, const QString& code)
{
    for (int r = 0; r < rooms->List()->rowCount(); ++r)
        if (rooms->List()->item(r, 1) && rooms->List()->item(r, 1)->text() == code)
            return r;
    return -1;
}

// Opens the room dialog with 教室 编号 and hands it to act once it is up; false when it never came.
bool InRoomDialog(DemoFrame& f, const std::function<void(CClassRoomPage*)>& act)
{
    return InModal(f, CommandId::RoomDialog, act);
}
} // namespace

TEST(RoomCarry, RenamedAndDeletedRoomsReachThePlacedLessons)
{
    DemoFrame f(Laboratories);
    f.frame->m_askPassword = [] { return true; };
    const TimetableRow first = TimetableRows::ReadAll(f.app.Database()).at(0);
    ASSERT_TRUE(first.day[1].endsWith(QStringLiteral("-SY0101")));
    const QString tuesday = first.day[1].chopped(7), thursday = first.day[3].chopped(7);
    int senior = -1;
    const QList<TimetableRow> before = TimetableRows::ReadAll(f.app.Database());
    for (int i = 7; i < before.size() && senior < 0; ++i)
        if (before[i].day[1].endsWith(QStringLiteral("-SY0101")))
            senior = i;
    ASSERT_GT(senior, 0);

    ASSERT_TRUE(InRoomDialog(f, [&](CClassRoomPage* rooms) {
        rooms->List()->setCurrentCell(RowOf(rooms, "SY0101"), 1);
        rooms->CodeEdit()->setText(QStringLiteral("SY-02-02"));
        rooms->ChangeRoomCode();
        rooms->List()->setCurrentCell(RowOf(rooms, "SY0102"), 1);
        f.prompts.answers = {true};
        rooms->DeleteRoom();
        rooms->accept();
    }));

    bool asked = false;
    for (const auto& shown : f.prompts.shown)
        asked |= shown.kind == QStringLiteral("yesno") && shown.text.endsWith(RoomTexts::DeletePlaced.arg(2));
    EXPECT_TRUE(asked);   // 初^一.1 and its senior copy
    // The window is in daily management: the lesson that lost its room records it, the renamed
    // one does not.
    ASSERT_EQ(f.frame->PreTermMode(), 0);
    const QList<TimetableRow> rows = TimetableRows::ReadAll(f.app.Database());
    EXPECT_EQ(rows[0].day[1], tuesday + QStringLiteral("-SY0202"));
    EXPECT_EQ(ExtractDescriptorPart(rows[0].day[3], PartLesson), thursday);
    EXPECT_EQ(ReadCellMemo(rows[0].day[3]).previousLesson, thursday + QStringLiteral("-SY0102"));
    EXPECT_EQ(ReadCellMemo(rows[0].day[3]).changeDate.size(), 6);
    EXPECT_TRUE(rows[senior].day[1].endsWith(QStringLiteral("-SY0202")));
    for (const TimetableRow& row : rows)
        for (const QString& day : row.day) {
            const QString lesson = ExtractDescriptorPart(day, PartLesson);
            EXPECT_FALSE(lesson.contains(QStringLiteral("SY0101")) || lesson.contains(QStringLiteral("SY0102"))) << day.toStdString();
        }
    EXPECT_EQ(f.model().GetShownClassOrdinal(), 1);
    EXPECT_EQ(f.model().Cell(1, 2), rows[0].day[1]);
    EXPECT_EQ(f.model().Cell(1, 4), rows[0].day[3]);
    // No table names a room that is gone, nor anything else the school lacks.
    EXPECT_EQ(stalenames::Stale(f.app.Database()).join(QLatin1Char('\n')).toStdString(), "");
}

// An unsaved week is offered for saving before the room dialog opens: saved after the dialog, it
// would write the old room back over the renamed one.
TEST(RoomCarry, AnUnsavedWeekIsSavedBeforeTheRoomDialogOpens)
{
    DemoFrame f(Laboratories);
    f.frame->m_askPassword = [] { return true; };
    f.view()->SetEditMode(true);
    const QString edited = QStringLiteral("语文_王丽华");
    f.model().SetCellByHand(2, 2, edited);
    ASSERT_NE(f.model().GetDirtyState(), DirtyState::Clean);

    bool asked = false;
    f.prompts.answers = {true};
    ASSERT_TRUE(InRoomDialog(f, [&](CClassRoomPage* rooms) {
        for (const auto& shown : f.prompts.shown)
            asked |= shown.kind == QStringLiteral("yesno") && shown.text == ViewTexts::SaveChangesQuestion;
        rooms->List()->setCurrentCell(RowOf(rooms, "SY0101"), 1);
        rooms->CodeEdit()->setText(QStringLiteral("SY0202"));
        rooms->ChangeRoomCode();
        rooms->accept();
    }));
    EXPECT_TRUE(asked);

    const QList<TimetableRow> rows = TimetableRows::ReadAll(f.app.Database());
    EXPECT_EQ(rows[1].day[1], edited);
    EXPECT_TRUE(rows[0].day[1].endsWith(QStringLiteral("-SY0202")));
    EXPECT_EQ(f.model().GetDirtyState(), DirtyState::Clean);
    EXPECT_EQ(f.model().Cell(1, 2), rows[0].day[1]);
}

// The room view on SY0101, then the room dialog renames or deletes it: the room view follows the
// room to its new code (current in the tree, in the caption and the week), or shows none.
TEST(RoomCarry, TheRoomOnShowFollowsTheRoomDialog)
{
    for (const bool rename : {true, false}) {
        SCOPED_TRACE(rename ? "renamed" : "deleted");
        DemoFrame f(Laboratories);
        f.frame->m_askPassword = [] { return true; };
        CPppView* pane = f.frame->LeftPane();
        pane->tabBar()->setCurrentIndex(CPppView::RoomTab);
        QTreeWidget* tree = pane->Tree(CPppView::RoomTab);
        QTreeWidgetItem* allRooms = tree->topLevelItem(0);
        for (int i = 0; i < allRooms->childCount(); ++i)
            if (allRooms->child(i)->text(0).trimmed() == QLatin1String("SY0101"))
                tree->setCurrentItem(allRooms->child(i));
        ASSERT_EQ(f.model().State().currentRoom, QStringLiteral("SY0101"));
        ASSERT_EQ(f.view()->HeadTeacherButton()->text(), ViewTexts::AllRoomsLine + QStringLiteral("【 SY0101 】"));
        const WeekCells before = f.model().State().cellGrid;
        int lessons = 0;
        for (int p = 1; p <= f.model().State().periodsPerDay; ++p)
            for (int d = 1; d <= f.model().State().days; ++d)
                lessons += before[p][d].isEmpty() ? 0 : 1;
        ASSERT_EQ(lessons, 1);   // 初^一.1 and its senior copy at the same time

        ASSERT_TRUE(InRoomDialog(f, [&](CClassRoomPage* rooms) {
            rooms->List()->setCurrentCell(RowOf(rooms, "SY0101"), 1);
            if (rename) {
                rooms->CodeEdit()->setText(QStringLiteral("SY-02-02"));
                rooms->ChangeRoomCode();
            } else {
                f.prompts.answers = {true};
                rooms->DeleteRoom();
            }
            rooms->accept();
        }));

        const QString room = rename ? QStringLiteral("SY0202") : QString();
        EXPECT_EQ(f.model().GetViewMode(), ViewMode::Room);
        EXPECT_EQ(f.model().State().currentRoom, room);
        QTreeWidgetItem* current = tree->currentItem();
        const QString caption = f.view()->HeadTeacherButton()->text();
        if (rename) {
            ASSERT_TRUE(current);
            EXPECT_EQ(current->text(0).trimmed(), room);
            ASSERT_TRUE(current->parent());
            // The tree was read again: the category it was shown under is found by its place.
            EXPECT_EQ(current->parent(), tree->topLevelItem(0));
            EXPECT_EQ(caption, ViewTexts::AllRoomsLine + QStringLiteral("【 SY0202 】"));
            EXPECT_EQ(f.model().State().cellGrid, before) << "the same lessons, in the renamed room";
        } else {
            EXPECT_TRUE(!current || current->childCount() > 0) << "no room is current";
            EXPECT_TRUE(f.model().State().headTeacherText.isEmpty());
            EXPECT_FALSE(caption.contains(QStringLiteral("SY0101"))) << caption.toStdString();
            EXPECT_EQ(f.model().State().cellGrid, WeekCells());
        }
    }
}

// SY0101 shown under its own category in the room view, then the class view, and the room
// dialog gives SY0101 to another department: the reloaded room tree finds it under its new
// category, and the class view stays, with its tab and its class.
TEST(RoomCarry, ARoomMovedToAnotherCategoryLeavesTheClassViewAsItIs)
{
    DemoFrame f(Laboratories);
    f.frame->m_askPassword = [] { return true; };
    CPppView* pane = f.frame->LeftPane();
    pane->tabBar()->setCurrentIndex(CPppView::RoomTab);
    QTreeWidget* tree = pane->Tree(CPppView::RoomTab);
    QString category;
    for (int i = 1; i < tree->topLevelItemCount() && category.isEmpty(); ++i)
        for (int c = 0; c < tree->topLevelItem(i)->childCount(); ++c)
            if (tree->topLevelItem(i)->child(c)->text(0).trimmed() == QLatin1String("SY0101")) {
                tree->setCurrentItem(tree->topLevelItem(i)->child(c));
                category = tree->topLevelItem(i)->text(0);
            }
    ASSERT_FALSE(category.isEmpty());
    ASSERT_EQ(f.model().State().currentRoom, QStringLiteral("SY0101"));
    ASSERT_EQ(f.model().State().roomCategory, category);
    pane->tabBar()->setCurrentIndex(CPppView::ClassTab);
    ASSERT_EQ(f.model().GetViewMode(), ViewMode::Class);
    const int ordinal = f.model().GetShownClassOrdinal();

    ASSERT_TRUE(InRoomDialog(f, [&](CClassRoomPage* rooms) {
        const int row = RowOf(rooms, "SY0101");
        ASSERT_GE(row, 0);
        const QString now = rooms->List()->item(row, 2) ? rooms->List()->item(row, 2)->text() : QString();
        rooms->List()->EndEdit(row, 2, now == QStringLiteral("高") ? QStringLiteral("初") : QStringLiteral("高"));
        rooms->accept();
    }));

    EXPECT_EQ(f.model().GetViewMode(), ViewMode::Class);
    EXPECT_EQ(pane->currentIndex(), int(CPppView::ClassTab));
    EXPECT_EQ(f.model().GetShownClassOrdinal(), ordinal);
    const QList<TimetableRow> rows = TimetableRows::ReadAll(f.app.Database());
    EXPECT_EQ(f.model().Cell(1, 2), rows[(ordinal - 1) * f.model().State().periodsPerDay].day[1]);
}

// Daily management, the disk full at 确认 (SQLite ends the transaction by itself, as it does on a
// full disk): the dialog stays with the reason; freed and 确认 again, the change is one whole
// change, said as done, counted in the run, and the class on show shows it.
TEST(RoomCarry, ARetryAfterAFullDiskIsOneWholeChange)
{
    DemoFrame f(Laboratories);
    f.frame->m_askPassword = [] { return true; };
    ASSERT_EQ(f.frame->PreTermMode(), 0);
    CDatabase& db = f.app.Database();
    const QString tuesday = TimetableRows::ReadAll(db).at(0).day[1];
    bool full = true;
    db.setWriteHook([&](const QString& sql) {
        if (full && sql.startsWith(QLatin1String("UPDATE Wendrix"))) {
            db.Execute(QStringLiteral("ROLLBACK"));
            throw DbError(DbErrorText::DiskFull, 13 /* SQLITE_FULL */);
        }
    });
    QString afterFirst;
    bool stayed = false;
    ASSERT_TRUE(InRoomDialog(f, [&](CClassRoomPage* rooms) {
        rooms->List()->setCurrentCell(RowOf(rooms, "SY0101"), 1);
        rooms->CodeEdit()->setText(QStringLiteral("SY-02-02"));
        rooms->ChangeRoomCode();
        rooms->accept();
        stayed = rooms->isVisible();
        afterFirst = TimetableRows::ReadAll(db).at(0).day[1];
        full = false;
        rooms->accept();
        if (rooms->isVisible())
            rooms->reject();
    }));
    db.setWriteHook({});
    EXPECT_TRUE(stayed);
    EXPECT_EQ(afterFirst, tuesday);
    ASSERT_FALSE(f.prompts.shown.isEmpty());
    EXPECT_TRUE(f.prompts.shown.first().text.contains(DbErrorText::DiskFull)) << f.prompts.shown.first().text.toStdString();
    for (const auto& shown : f.prompts.shown) {
        EXPECT_FALSE(shown.text.contains(QLatin1String("savepoint"), Qt::CaseInsensitive)) << shown.text.toStdString();
        EXPECT_FALSE(shown.text.startsWith(ViewTexts::DataChangeFailed)) << shown.text.toStdString();
    }
    EXPECT_EQ(TimetableRows::ReadAll(db).at(0).day[1], tuesday.chopped(7) + QStringLiteral("-SY0202"));
    EXPECT_EQ(db.Query(QStringLiteral("SELECT count(*) FROM ClassRoom WHERE ClassRoomNo = 'SY0202'")).value(0).value(0).toInt(), 1);
    EXPECT_TRUE(f.view()->ChangedInRun());
    EXPECT_EQ(db.transactionDepth(), 0);
    ASSERT_EQ(f.model().GetClassPlainName(f.model().GetShownClassOrdinal()), QStringLiteral("初^一.1"));
    EXPECT_EQ(f.model().Cell(1, 2), tuesday.chopped(7) + QStringLiteral("-SY0202"));
}
