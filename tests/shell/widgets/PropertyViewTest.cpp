#include "platform/core/Profile.h"
#include "tests/support/ModelTestAccess.h"
#include "platform/core/TextFile.h"
#include "platform/widgets/MSFlexGrid.h"
#include "shell/widgets/PppView.h"
#include "shell/widgets/PropertyView.h"
#include "shell/widgets/XTable.h"
#include "school/store/TimetableRows.h"
#include "view/core/ViewHost.h"
#include "view/core/layout/LayoutTexts.h"
#include "view/widgets/CourseView.h"

#include "tests/support/DemoFrame.h"
#include "tests/support/TempDatabase.h"

#include <gtest/gtest.h>

#include <QEventLoop>
#include <QMouseEvent>
#include <QTreeWidget>
#include <QTimer>

namespace T = DisplayPropertyTexts;

namespace {

void Wait(int ms)
{
    QEventLoop loop;
    QTimer::singleShot(ms, &loop, &QEventLoop::quit);
    loop.exec();
}

struct FakeHost : IViewHost {
    bool CheckEditPermission() override { return true; }
    void ShowPromptText(const QString&, int) override {}
};

// The demonstration database, a view on it and the right pane; the first class has a lesson of
// 王丽华 on Monday period 1 and of 孙伟 in room 101 on Tuesday period 2.
struct Pane {
    TempDatabase temp;
    MemoryProfile profile;
    FakeHost host;
    CCourseView view;
    CPropertyView pane;

    Pane()
    {
        EXPECT_TRUE(LoadDemoSchool(temp.db));
        const QList<qint64> ids = TimetableRows::Ids(temp.db);
        TimetableRows::WriteDay(temp.db, ids.at(0), 1, QStringLiteral("语文_王丽华"));
        TimetableRows::WriteDay(temp.db, ids.at(1), 2, QStringLiteral("数学_孙伟-101"));
        view.resize(800, 600);
        CourseViewServices s;
        s.db = &temp.db;
        s.profile = &profile;
        s.host = &host;
        view.OnInitialUpdate(s);
        pane.resize(240, 600);
        pane.OnInitialUpdate(&view, &profile);
    }
    QString TeacherCell(int period, int day) { return pane.TeacherGrid()->GetCellText(period + 1, day + 1); }
    QString RoomCell(int period, int day) { return pane.RoomGrid()->GetCellText(period + 1, day + 1); }
};

} // namespace

TEST(PropertyView, SmallGridsShowTheWantedTeacherAndRoom)
{
    Pane p;
    p.pane.SetSmallGridOwners(QStringLiteral("孙伟-101"), SmallGridOwner::TeacherAndRoom);
    EXPECT_EQ(p.pane.TeacherGrid()->GetCellText(0, 0), QStringLiteral("教师  孙伟"));
    EXPECT_EQ(p.pane.RoomGrid()->GetCellText(0, 0), QStringLiteral("教室  101"));
    Wait(600);
    EXPECT_EQ(p.TeacherCell(2, 2), QStringLiteral("★"));
    EXPECT_EQ(p.RoomCell(2, 2), QStringLiteral("★"));
    EXPECT_EQ(p.TeacherCell(1, 1), QString());

    p.pane.MarkSmallGridCell(2, 2);
    EXPECT_EQ(p.TeacherCell(2, 2), QStringLiteral("(★)"));
    p.pane.MarkSmallGridCell(1, 1);
    EXPECT_EQ(p.TeacherCell(2, 2), QStringLiteral("★"));

    // kind 1 keeps the room grid
    p.pane.SetSmallGridOwners(QStringLiteral("王丽华"), SmallGridOwner::Teacher);
    Wait(600);
    EXPECT_EQ(p.TeacherCell(2, 2), QString());
    EXPECT_FALSE(p.TeacherCell(1, 1).isEmpty());
    EXPECT_EQ(p.RoomCell(2, 2), QStringLiteral("★"));
}

TEST(PropertyView, TeacherGridIsRefilledWhenTheCursorComesBackToTheSameTeacher)
{
    Pane p;
    p.pane.SetSmallGridOwners(QStringLiteral("王丽华"), SmallGridOwner::TeacherAndRoom);
    Wait(600);
    ASSERT_EQ(p.TeacherCell(1, 1), QStringLiteral("★"));
    p.pane.SetSmallGridOwners(QString(), SmallGridOwner::TeacherAndRoom); // an empty cell
    Wait(600);
    ASSERT_EQ(p.TeacherCell(1, 1), QString());
    p.pane.SetSmallGridOwners(QStringLiteral("王丽华"), SmallGridOwner::TeacherAndRoom);
    Wait(600);
    EXPECT_EQ(p.TeacherCell(1, 1), QStringLiteral("★"));
}

TEST(PropertyView, UnsynchronisedGridsKeepTheirContents)
{
    Pane p;
    p.pane.SetSmallGridOwners(QStringLiteral("王丽华"), SmallGridOwner::Teacher);
    Wait(600);
    p.pane.ApplyProperty(T::Sync, QStringLiteral("不同步"));
    EXPECT_FALSE(p.pane.Synchronising());
    p.pane.SetSmallGridOwners(QStringLiteral("孙伟"), SmallGridOwner::Teacher);
    p.pane.MarkSmallGridCell(1, 1);
    Wait(600);
    EXPECT_EQ(p.pane.TeacherGrid()->GetCellText(0, 0), QStringLiteral("教师  王丽华"));
    EXPECT_EQ(p.TeacherCell(1, 1), QStringLiteral("★"));
}

TEST(PropertyView, FrameRebuildAfterAFrameworkChangeLeavesNoStaleMerges)
{
    Pane p;
    CCourseModel& m = p.view.Model();
    Writable(m).morningPeriods = 4;
    Writable(m).afternoonPeriods = 3;
    Writable(m).eveningPeriods = 2;
    p.pane.RebuildSmallGridFrames();
    EXPECT_EQ(p.pane.TeacherGrid()->Cell(2, 0).rowSpan, 4);

    Writable(m).morningPeriods = 1;
    p.pane.RebuildSmallGridFrames();
    XTable* grid = p.pane.TeacherGrid();
    EXPECT_EQ(grid->GetRows(), 8);
    EXPECT_EQ(grid->Cell(2, 0).rowSpan, 1);
    EXPECT_EQ(grid->Cell(3, 0).rowSpan, 3);
    EXPECT_EQ(grid->GetCellText(3, 0), QStringLiteral("下"));
    EXPECT_EQ(grid->Cell(4, 0).rowSpan, 0); // covered by "下"
    EXPECT_EQ(grid->GetCellText(4, 0), QString());
}

TEST(PropertyView, BackgroundSchemeSetsTheSmallDayCells)
{
    Pane p;
    p.pane.ApplyProperty(T::Background, QStringLiteral("主表黑底"));
    EXPECT_EQ(p.pane.TeacherGrid()->Cell(2, 2).backColor, MakeColorRef(255, 255, 255));
    EXPECT_EQ(p.view.Model().State().settings.whiteBack, 1);
    p.pane.ApplyProperty(T::Background, QStringLiteral("从表黑底"));
    EXPECT_EQ(p.pane.TeacherGrid()->Cell(2, 2).backColor, MakeColorRef(0, 0, 0));
}

TEST(PropertyView, DisplayChangesRepaintTheViewOnceAfterAPause)
{
    Pane p;
    int repaints = 0;
    QObject::connect(&p.view, &CCourseView::WeekShown, [&repaints] { ++repaints; });
    p.pane.ApplyProperty(T::HeaderColour, MakeColorRef(10, 20, 30));
    Wait(100);
    p.pane.ApplyProperty(T::ColourMode, QStringLiteral("单色"));
    EXPECT_EQ(repaints, 0);
    Wait(650);
    EXPECT_EQ(repaints, 1);
    p.view.Grid()->SetRow(0);
    p.view.Grid()->SetCol(3);
    EXPECT_EQ(p.view.Grid()->GetCellBackColor(), MakeColorRef(10, 20, 30));
    EXPECT_EQ(p.view.Model().State().settings.tColor, 1);
}

TEST(PropertyView, StarColourIsStoredAndUnsetMeansPaletteColourOne)
{
    Pane p;
    EXPECT_EQ(p.pane.StarColour(), p.view.SubjectColour(1));
    p.pane.ApplyProperty(T::StarColour, MakeColorRef(1, 2, 3));
    EXPECT_EQ(p.profile.GetInt(ProfileSection::vdset, QStringLiteral("starR"), 0), 1);
    EXPECT_EQ(p.profile.GetInt(ProfileSection::vdset, QStringLiteral("starG"), 0), 2);
    EXPECT_EQ(p.profile.GetInt(ProfileSection::vdset, QStringLiteral("starB"), 0), 3);
}

TEST(PropertyView, MergePropertyIsResetWhenEditingStarts)
{
    Pane p;
    p.pane.ApplyProperty(T::Merge, QStringLiteral("合并显示"));
    EXPECT_TRUE(p.view.MergeWanted());
    p.pane.ResetMergeProperty();
    EXPECT_FALSE(p.view.MergeWanted());
    EXPECT_EQ(p.pane.PropertyValue(T::Merge).toString(), QStringLiteral("不合并显示"));
}

TEST(PropertyView, FontKeepsItsWholeFaceAndPointSize)
{
    Pane p;
    QFont font(QStringLiteral("Microsoft YaHei"));
    font.setPointSize(15);
    font.setBold(true);
    p.pane.ApplyProperty(T::CellFont, font);
    EXPECT_EQ(p.view.Model().State().settings.fondName, QStringLiteral("Microsoft YaHei"));
    EXPECT_EQ(p.view.Model().State().settings.fondSize, 15);
    EXPECT_EQ(p.view.Model().State().settings.fondBord, 1);
}

// Teacher view in the main window: hovering a lesson asks the room grid for its room. The other
// classes of a combined lesson follow the lesson after a tab and blanks; they are no room.
TEST(PropertyView, TeacherViewHoverShowsTheRoomOfTheHoveredLessonOnly)
{
    DemoFrame f;
    CDatabase& db = f.app.Database();
    const QList<qint64> ids = TimetableRows::Ids(db);
    const int periods = f.model().State().periodsPerDay;
    // 王丽华 teaches classes 1 and 2 together: Monday period 1 without a room, Tuesday in 301.
    for (const qint64 firstRow : {ids.at(0), ids.at(periods)}) {
        TimetableRows::WriteDay(db, firstRow, 1, QStringLiteral("语文_王丽华"));
        TimetableRows::WriteDay(db, firstRow, 2, QStringLiteral("语文_王丽华-301"));
    }
    CPppView* left = f.frame->LeftPane();
    left->setCurrentIndex(CPppView::TeacherTab);
    QTreeWidget* tree = left->Tree(CPppView::TeacherTab);
    const QList<QTreeWidgetItem*> found = tree->findItems(QStringLiteral("王丽华"), Qt::MatchExactly | Qt::MatchRecursive);
    ASSERT_FALSE(found.isEmpty());
    tree->setCurrentItem(found.first());
    ASSERT_EQ(f.model().GetViewMode(), ViewMode::Teacher);
    ASSERT_TRUE(f.model().Cell(1, 1).contains(QLatin1Char('\t'))) << f.model().Cell(1, 1).toStdString();

    CMSFlexGrid* grid = f.view()->Grid();
    const auto hover = [&](int period, int day) {
        const QModelIndex i = grid->model()->index(f.view()->Geometry().RowOfPeriod(period), day + 2);
        const QPoint at = grid->visualRect(i).center();
        QMouseEvent e(QEvent::MouseMove, QPointF(at), grid->viewport()->mapToGlobal(QPointF(at)), Qt::NoButton,
                      Qt::NoButton, Qt::NoModifier);
        QApplication::sendEvent(grid->viewport(), &e);
    };
    XTable* rooms = f.frame->RightPane()->RoomGrid();
    hover(1, 2);
    EXPECT_EQ(rooms->GetCellText(0, 0), QStringLiteral("教室  301"));
    Wait(600);
    EXPECT_EQ(rooms->GetCellText(2, 3), QStringLiteral("★"));
    EXPECT_EQ(rooms->GetCellText(2, 2), QString());

    hover(1, 1);
    EXPECT_EQ(rooms->GetCellText(0, 0), QStringLiteral("教室  "));
    Wait(600);
    EXPECT_EQ(rooms->GetCellText(2, 3), QString());
}
