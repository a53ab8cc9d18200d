/*
 * Exercises the course view's weeks widgets against a temporary database. The fixture loads the
 * demonstration school, empties every day field of Wendrix, writes three lesson descriptors and
 * initialises a shown course view with a host that allows edits and drops prompts. The tests then
 * drive the room and subject weeks through RoomSubjects, the clear dialog's two button groups, and
 * the survey dialog's sort and print buttons. Each test checks the grid texts or dialog state that
 * results.
 */
#include "platform/core/Profile.h"
#include "platform/widgets/MSFlexGrid.h"
#include "school/store/TimetableRows.h"
#include "tests/support/TempDatabase.h"
#include "view/core/ViewHost.h"
#include "view/core/weeks/WeeksTexts.h"
#include "view/widgets/CourseView.h"
#include "view/widgets/weeks/CourseClearDlg.h"
#include "view/widgets/weeks/RoomSubjectPainter.h"
#include "view/widgets/weeks/SeeOneGridAllDlg.h"

#include <gtest/gtest.h>

#include <QButtonGroup>
#include <QListWidget>
#include <QPushButton>
#include <QRadioButton>

namespace {

// Every permission check passes and prompt texts are discarded, so view commands run without
// anything waiting on a user.
struct Host : IViewHost {
    bool CheckEditPermission() override { return true; }
    void ShowPromptText(const QString&, int) override {}
};

// The demonstration school with three known lessons in room 101 and otherwise empty weeks.
struct RoomView {
    TempDatabase temp;
    MemoryProfile profile;
    Host host;
    CCourseView view;
    RoomView()
    {
        EXPECT_TRUE(LoadDemoSchool(temp.db));
        // Emptying every day field first means the only lessons any week can show are the three
        // written below.
        temp.db.Execute(QStringLiteral("UPDATE Wendrix SET Monday='', Tuesday='', Wednesday='', Thursday='',"
                                       " Friday='', Saturday='', Sunday=''"));
        const QList<qint64> ids = TimetableRows::Ids(temp.db);
        TimetableRows::WriteDay(temp.db, ids.at(0), 1, QStringLiteral("语文_王丽华-101"));
        // Rows 0 and 7 get the same descriptor on day 1, so room 101 and the subject statistics
        // each see two lessons in one cell.
        TimetableRows::WriteDay(temp.db, ids.at(7), 1, QStringLiteral("语文_王丽华-101"));   // 初^一.2, same cell
        // Room 1011 differs from 101 only by a trailing digit; the empty cell expected at (2, 3)
        // shows that room matching is exact, not by prefix.
        TimetableRows::WriteDay(temp.db, ids.at(8), 3, QStringLiteral("数学_孙伟-1011"));
        view.resize(900, 700);
        view.show();
        CourseViewServices s;
        s.db = &temp.db;
        s.profile = &profile;
        s.host = &host;
        // The services point into the fixture's own members, and view is declared after them, so
        // it is destroyed before the database, profile and host it refers to.
        view.OnInitialUpdate(s);
    }
    QString text(int period, int day)
    {
        const GridGeometry g = view.Geometry();
        // The (period, day) pair goes through the view's grid geometry to a table cell, and a
        // missing item reads as an empty string, so an uncreated cell and an empty one compare
        // alike.
        QTableWidgetItem* item = view.Grid()->item(g.RowOfPeriod(period), GridGeometry::ColOfDay(day));
        return item ? item->text() : QString();
    }
};

TEST(WeeksWidgets, TheRoomWeekAndTheSubjectViewShowWhatTheRowsHold)
{
    RoomView f;
    f.view.Model().SwitchToView(ViewMode::Room);
    f.view.RoomSubjects().ShowRoom(QStringLiteral("101"), QStringLiteral("公共教室"));
    EXPECT_EQ(f.text(1, 1), QStringLiteral("●语文\n王丽华\n一.1"));
    EXPECT_EQ(f.text(2, 3), QString());   // room 1011 is another room
    EXPECT_EQ(f.view.Model().State().headTeacherText, QStringLiteral("公共教室【 101 】"));
    EXPECT_EQ(f.view.RoomSubjects().CurrentRoom(), QStringLiteral("101"));

    // Over the whole school the subject view shows a count per cell: the two rows holding the
    // lesson on day 1, period 1 give the count 2.
    f.view.RoomSubjects().ShowSubject(QStringLiteral("全校"), QStringLiteral("语文"));
    EXPECT_EQ(f.view.Model().GetViewMode(), ViewMode::Subject);
    EXPECT_EQ(f.text(1, 1), QStringLiteral("2 节"));
    EXPECT_EQ(f.text(2, 3), QString());
    // Narrowed to one grade, the same cell lists the class numbers "1,2" instead of a count.
    f.view.RoomSubjects().ShowSubject(QStringLiteral("初^一"), QStringLiteral("语文"));
    EXPECT_EQ(f.text(1, 1), QStringLiteral("1,2"));
    EXPECT_EQ(f.view.Model().State().headTeacherText, QStringLiteral("【语文】 全年级统计"));
}

TEST(WeeksWidgets, TheClearDialogWaitsForBothChoices)
{
    CCourseClearDlg dialog;
    EXPECT_EQ(dialog.windowTitle(), WeeksTexts::ClearCaption);
    EXPECT_FALSE(dialog.OkButton()->isEnabled());
    // The Ok button stays disabled until both the range group and the content group have a clicked
    // button, and Range and Content then report the ids of those buttons.
    dialog.RangeGroup()->button(2)->click();
    EXPECT_FALSE(dialog.OkButton()->isEnabled());
    dialog.ContentGroup()->button(3)->click();
    EXPECT_TRUE(dialog.OkButton()->isEnabled());
    EXPECT_EQ(dialog.Range(), 2);
    EXPECT_EQ(dialog.Content(), 3);
}

TEST(WeeksWidgets, TheSurveyListsOneLinePerClassAndResorts)
{
    const QStringList collected{QStringLiteral("一.1: 语文_王-101"), QStringLiteral("一.2: 数学_李"), QStringLiteral("二.1: 英语_赵")};
    CSeeOneGridAllDlg dialog(collected, QStringLiteral("星期二 上午 第 2 节  课表安排一览表"));
    // The list orders its lines as the code page does: 二 (er) before 一 (yi).
    const QStringList byClass{collected[2], collected[0], collected[1]};
    EXPECT_EQ(dialog.ShownLines(), byClass);
    // Sorting by subject rewrites each "class: descriptor" line as subject, class and the rest,
    // then orders by subject. Sorting by class afterwards restores the original lines.
    dialog.SortButton(CellSurvey::Sort::Subject)->click();
    EXPECT_EQ(dialog.ShownLines(), (QStringList{QStringLiteral("数学 : 一.2 : 李"), QStringLiteral("英语 : 二.1 : 赵"),
                                                QStringLiteral("语文 : 一.1 : 王-101")}));
    dialog.SortButton(CellSurvey::Sort::Class)->click();
    EXPECT_EQ(dialog.ShownLines(), byClass);
    // Print records the choice, and the print text is the shown lines joined with '='.
    dialog.PrintButton()->click();
    EXPECT_TRUE(dialog.PrintChosen());
    EXPECT_EQ(dialog.PrintText(), byClass.join(QLatin1Char('=')));
}

} // namespace
