// One teacher on show: on a school of two departments, whichever way the user reached a teacher
// (the teacher chooser, the tree, 此格教师课表 in the class view, batch output), the chooser, the
// teacher tree's current item, the title, the right pane's teacher grid and the grid name one
// teacher, also after the teacher lists were read again; and a pick that would drop an unsaved
// week asks first.
#include "school/formats/CellDescriptor.h"
#include "shell/core/frame/CommandIds.h"
#include "shell/widgets/PppView.h"
#include "shell/widgets/PropertyView.h"
#include "shell/widgets/XTable.h"
#include "tests/support/DemoFrame.h"
#include "tests/support/GridMouse.h"
#include "tests/support/TreeMouse.h"
#include "tests/support/TwoDepartmentSchool.h"
#include "view/core/ViewTexts.h"
#include "view/core/editing/CellCommands.h"
#include "view/widgets/ViewEditing.h"
#include "view/widgets/output/ShowChangedMemberDlg.h"

#include <QComboBox>
#include <QPushButton>
#include <QListWidget>
#include <QTreeWidget>

namespace {

constexpr int Periods = 7;
constexpr int Days = 5;

// The first Monday lesson of 高^二.3 (ordinal 18) is given in room SY0101 of 初.
void RoomInSeniorSecondThree(CDatabase& db)
{
    db.Execute(QStringLiteral("UPDATE Wendrix SET Monday='音乐_测试乙-SY0101' WHERE id=(SELECT id FROM Wendrix ORDER BY id"
                              " LIMIT 1 OFFSET 119)"));
}

struct TeacherFrame {
    DemoFrame f;
    explicit TeacherFrame(bool room = false)
        : f([room](CDatabase& db) {
              twodept::Double(db);
              if (room)
                  RoomInSeniorSecondThree(db);
          })
    {
        f.prompts.defaultAnswer = true;
        f.frame->SetPreTermMode(1);
        f.view()->SetEditMode(true);
        f.frame->RefreshCommandStates();
    }
    CCourseModel& model() { return f.model(); }
    QTreeWidget* tree(int tab) { return f.frame->LeftPane()->Tree(tab); }
    void chooseTab(int tab) { f.frame->LeftPane()->tabBar()->setCurrentIndex(tab); }
    // 高^二 is the fifth grade of the doubled school.
    void chooseClass(int grade, int cls)
    {
        QTreeWidgetItem* root = tree(CPppView::ClassTab)->topLevelItem(0);
        tree(CPppView::ClassTab)->setCurrentItem(root->child(grade)->child(cls));
    }
    void pickTeacher(const QString& name)
    {
        QComboBox* combo = f.view()->TeacherCombo();
        const int index = combo->findText(name);
        ASSERT_GE(index, 0) << name.toStdString();
        combo->setCurrentIndex(index);
        emit combo->activated(index);
    }
    // A click on the teacher's item under "全校名册".
    void clickTeacher(const QString& name)
    {
        QTreeWidgetItem* roster = tree(CPppView::TeacherTab)->topLevelItem(0);
        for (int i = 0; i < roster->childCount(); ++i)
            if (roster->child(i)->text(0).trimmed() == name)
                return ClickTreeItem(tree(CPppView::TeacherTab), roster->child(i));
        ADD_FAILURE() << "no teacher " << name.toStdString();
    }
    // Right-click on a cell, then one command of the cell menu.
    void cellCommand(int period, int day, int id)
    {
        CMSFlexGrid* grid = f.view()->Grid();
        grid->SetRow(f.view()->Geometry().RowOfPeriod(period));
        grid->SetCol(GridGeometry::ColOfDay(day));
        f.view()->Editing()->RunCellCommand(id);
    }
    // The cell of the class on show holding the subject; its teacher.
    QString cellOf(const QString& subject, int* period, int* day)
    {
        for (int p = 1; p <= Periods; ++p)
            for (int d = 1; d <= Days; ++d) {
                const LessonParts parts = SplitCellDescriptor(ExtractDescriptorPart(model().Cell(p, d), PartLesson));
                if (parts.subject == subject && !parts.teacher.contains(QLatin1Char('+'))) {
                    *period = p;
                    *day = d;
                    return parts.teacher;
                }
            }
        return QString();
    }
};

// Everything that names the teacher on show names teacher.
void ExpectTeacherOnShow(TeacherFrame& t, const QString& teacher)
{
    CCourseModel& m = t.model();
    EXPECT_EQ(m.GetViewMode(), ViewMode::Teacher);
    EXPECT_EQ(m.State().currentTeacher, teacher);
    EXPECT_EQ(t.f.view()->TeacherCombo()->currentText(), teacher) << "the teacher chooser";
    EXPECT_TRUE(t.f.view()->TeacherCombo()->isVisible());
    QTreeWidgetItem* item = t.tree(CPppView::TeacherTab)->currentItem();
    ASSERT_TRUE(item);
    EXPECT_EQ(item->text(0).trimmed(), teacher) << "the teacher tree";
    EXPECT_TRUE(t.f.view()->GetTimetableTitle().contains(teacher)) << t.f.view()->GetTimetableTitle().toStdString();
    CPropertyView* right = t.f.frame->RightPane();
    EXPECT_TRUE(right->TeacherGrid()->GetCellText(0, 0).contains(teacher)) << "the right pane";
    // The grid holds the teacher's own week, as the stored rows hold it.
    int lessons = 0;
    for (const TimetableRow& row : TimetableRows::ReadAll(t.f.app.Database()))
        for (int d = 0; d < Days; ++d)
            lessons += LessonTeacherNames(SplitCellDescriptor(ExtractDescriptorPart(row.day[size_t(d)], PartLesson)).teacher)
                               .contains(teacher) ? 1 : 0;
    int shown = 0;
    for (int p = 1; p <= Periods; ++p)
        for (int d = 1; d <= Days; ++d)
            shown += m.Cell(p, d).isEmpty() ? 0 : 1 + int(m.Cell(p, d).count(QLatin1Char('\t')));
    EXPECT_GT(shown, 0);
    EXPECT_EQ(shown, lessons) << teacher.toStdString();
}

} // namespace

// 此格教师课表 on 高^二.3's 英语 after another teacher was on show: the whole window moves to the
// cell's teacher; a reload of the teacher lists and a pick in the chooser keep one teacher on show.
TEST(ShownTeacher, TheTeacherOfACellIsTheTeacherOnShowEverywhere)
{
    TeacherFrame t;
    CCourseModel& m = t.model();
    ASSERT_EQ(m.State().departmentCount, 2);
    t.chooseTab(CPppView::TeacherTab);
    const QString before = m.State().currentTeacher;
    ASSERT_FALSE(before.isEmpty());
    ExpectTeacherOnShow(t, before);

    t.chooseTab(CPppView::ClassTab);
    t.chooseClass(4, 2);
    ASSERT_EQ(m.GetClassPlainName(m.GetShownClassOrdinal()), QStringLiteral("高^二.3"));
    int period = 0, day = 0;
    const QString teacher = t.cellOf(QStringLiteral("英语"), &period, &day);
    ASSERT_FALSE(teacher.isEmpty());
    ASSERT_TRUE(teacher.endsWith(QStringLiteral("乙")));
    ASSERT_NE(teacher, before);
    // The right pane follows the mouse in the class view; in the teacher view it names the teacher.
    GridMouse{*t.f.view()}.move(1, 1);
    t.cellCommand(period, day, CellCommandId::TeacherOfCell);
    ASSERT_EQ(t.f.frame->LeftPane()->currentIndex(), int(CPppView::TeacherTab));
    QApplication::processEvents();
    ExpectTeacherOnShow(t, teacher);
    // The cell's lesson is in the teacher's week, under its class.
    EXPECT_TRUE(m.Cell(period, day).startsWith(QStringLiteral("高^二.3>英语"))) << m.Cell(period, day).toStdString();

    // The teacher lists read again (as after the teacher wizard): the same teacher on show.
    ASSERT_TRUE(t.f.view()->LoadClassTree());
    ExpectTeacherOnShow(t, teacher);

    t.pickTeacher(before);
    ExpectTeacherOnShow(t, before);

    // Batch output of the teacher view without a group chosen: the teacher on show.
    QStringList members;
    QString range;
    QTimer::singleShot(0, [&] {
        if (auto* dlg = qobject_cast<CShowChangedMemberDlg*>(QApplication::activeModalWidget())) {
            members = dlg->Members();
            dlg->reject();
        }
    });
    t.f.command(CommandId::BatchOutput);
    EXPECT_EQ(members, QStringList{before});
}

// A in the teacher chooser, B clicked in the teacher tree, A in the chooser again: the tree goes
// with the chooser to A, and the next click on B's item shows B.
TEST(ShownTeacher, TheTeacherTreeFollowsTheChooser)
{
    TeacherFrame t;
    CCourseModel& m = t.model();
    t.chooseTab(CPppView::TeacherTab);
    const QStringList roster = m.State().teacherChooser.entries;
    ASSERT_GT(roster.size(), 2);
    const QString a = roster[1], b = roster[2];
    t.pickTeacher(a);
    ExpectTeacherOnShow(t, a);
    t.clickTeacher(b);
    ExpectTeacherOnShow(t, b);
    t.pickTeacher(a);
    ExpectTeacherOnShow(t, a);
    t.clickTeacher(b);
    ExpectTeacherOnShow(t, b);
}

// An unsaved teacher week and a pick of another teacher in the chooser, the tree or a cell: the
// save question comes first. 是 saves the week and shows the other teacher; a save that fails keeps
// the teacher and puts the chooser back.
TEST(ShownTeacher, AnotherTeacherAsksToSaveTheWeekFirst)
{
    TeacherFrame t;
    CCourseModel& m = t.model();
    t.chooseTab(CPppView::TeacherTab);
    const QString first = m.State().currentTeacher;
    const QStringList roster = m.State().teacherChooser.entries;
    ASSERT_GT(roster.size(), 2);
    const QString second = roster.value(roster.indexOf(first) == 1 ? 2 : 1);

    // Empty one of the teacher's lessons by mouse: the plan list's empty line on a lesson cell.
    const auto emptyALesson = [&](int* period, int* day) {
        for (int p = 1; p <= Periods && !*period; ++p)
            for (int d = 1; d <= Days && !*period; ++d)
                if (!m.Cell(p, d).isEmpty() && !m.Cell(p, d).contains(QLatin1Char('\t')))
                    *period = p, *day = d;
        ASSERT_GT(*period, 0);
        m.SetMouseMode(0);
        t.f.view()->PlanList()->setCurrentRow(0);
        GridMouse{*t.f.view()}.click(*period, *day);
        ASSERT_TRUE(m.Cell(*period, *day).isEmpty());
        ASSERT_TRUE(m.IsDirty());
    };
    int period = 0, day = 0;
    emptyALesson(&period, &day);
    const int asked = int(t.f.prompts.shown.size());
    t.pickTeacher(second);
    ASSERT_EQ(int(t.f.prompts.shown.size()), asked + 1);
    EXPECT_EQ(t.f.prompts.shown.last().text, ViewTexts::SaveChangesQuestion);
    EXPECT_FALSE(m.IsDirty());
    ExpectTeacherOnShow(t, second);

    // 是 saved the week: back on the first teacher, the lesson is gone from the stored rows.
    t.pickTeacher(first);
    EXPECT_TRUE(m.Cell(period, day).isEmpty());
    ExpectTeacherOnShow(t, first);

    // A save that fails (the connection is gone) keeps the week, the teacher and the chooser.
    period = day = 0;
    emptyALesson(&period, &day);
    t.f.view()->CloseDataSources();
    t.pickTeacher(second);
    EXPECT_TRUE(m.IsDirty());
    EXPECT_EQ(m.State().currentTeacher, first);
    EXPECT_EQ(t.f.view()->TeacherCombo()->currentText(), first);
    EXPECT_TRUE(m.Cell(period, day).isEmpty()) << "the unsaved week stays";
    t.f.view()->ReopenDataSources();

    // 否 drops the change and shows the other teacher, as the class choosers do.
    t.f.prompts.defaultAnswer = false;
    t.pickTeacher(second);
    EXPECT_FALSE(m.IsDirty());
    ExpectTeacherOnShow(t, second);
}

// 此格教室课表 in the class view, then another room clicked in the room tree, then 此格教室课表
// again: the title, the caption, the room tree and the right pane's room grid name the room on
// show, and the next click on the other room shows it.
TEST(ShownRoom, TheRoomOnShowIsNamedEverywhere)
{
    TeacherFrame t(true);
    CCourseModel& m = t.model();
    t.chooseClass(4, 2);
    ASSERT_EQ(m.Cell(1, 1), QStringLiteral("音乐_测试乙-SY0101"));
    t.cellCommand(1, 1, CellCommandId::RoomOfCell);
    QApplication::processEvents();
    const auto expectRoom = [&](const QString& room, const QString& category) {
        EXPECT_EQ(m.GetViewMode(), ViewMode::Room);
        EXPECT_EQ(m.State().currentRoom, room);
        EXPECT_TRUE(t.f.view()->GetTimetableTitle().contains(room)) << t.f.view()->GetTimetableTitle().toStdString();
        EXPECT_EQ(t.f.view()->HeadTeacherButton()->text(), category + QStringLiteral("【 ") + room + QStringLiteral(" 】"));
        QTreeWidgetItem* item = t.tree(CPppView::RoomTab)->currentItem();
        ASSERT_TRUE(item);
        EXPECT_EQ(item->text(0).trimmed(), room);
        EXPECT_TRUE(t.f.frame->RightPane()->RoomGrid()->GetCellText(0, 0).contains(room)) << "the right pane";
    };
    expectRoom(QStringLiteral("SY0101"), QStringLiteral("初"));
    EXPECT_FALSE(m.Cell(1, 1).isEmpty()) << "the room's week holds the lesson";

    QTreeWidgetItem* other = t.tree(CPppView::RoomTab)->currentItem()->parent()->child(1);
    ASSERT_TRUE(other);
    ClickTreeItem(t.tree(CPppView::RoomTab), other);
    expectRoom(other->text(0).trimmed(), QStringLiteral("初"));
    EXPECT_TRUE(m.Cell(1, 1).isEmpty());

    t.chooseTab(CPppView::ClassTab);
    ASSERT_EQ(m.GetClassPlainName(m.GetShownClassOrdinal()), QStringLiteral("高^二.3"));
    t.cellCommand(1, 1, CellCommandId::RoomOfCell);
    expectRoom(QStringLiteral("SY0101"), QStringLiteral("初"));
    ClickTreeItem(t.tree(CPppView::RoomTab), other);
    expectRoom(other->text(0).trimmed(), QStringLiteral("初"));
}

// Subjects clicked in the subject tree, then the trees read again (as after the teacher wizard):
// the title and the subject tree name the subject on show, with the range it was chosen in.
TEST(ShownSubject, TheSubjectOnShowIsNamedInTheTitleAndTheTree)
{
    TeacherFrame t;
    CCourseModel& m = t.model();
    QTreeWidget* subjects = t.tree(CPppView::SubjectTab);
    t.chooseTab(CPppView::SubjectTab);
    const auto expectSubject = [&](const QString& range, const QString& subject) {
        EXPECT_EQ(m.GetViewMode(), ViewMode::Subject);
        EXPECT_EQ(m.State().subjectRange, range);
        EXPECT_EQ(m.State().currentSubject, subject);
        EXPECT_TRUE(t.f.view()->GetTimetableTitle().contains(subject)) << t.f.view()->GetTimetableTitle().toStdString();
        QTreeWidgetItem* item = subjects->currentItem();
        ASSERT_TRUE(item && item->parent());
        EXPECT_EQ(item->parent()->text(0), range);
        EXPECT_EQ(item->text(0).trimmed(), subject);
    };
    for (const int range : {0, 2}) {
        SCOPED_TRACE(range);
        QTreeWidgetItem* item = subjects->topLevelItem(range)->child(1);
        ASSERT_TRUE(item);
        ClickTreeItem(subjects, item);
        expectSubject(item->parent()->text(0), item->text(0).trimmed());
    }
    const QString range = m.State().subjectRange, subject = m.State().currentSubject;
    ASSERT_TRUE(t.f.view()->LoadClassTree());
    expectSubject(range, subject);
}
