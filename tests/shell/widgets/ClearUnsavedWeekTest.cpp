// Offscreen, on a school of two departments: 删除课表 writes the stored rows and shows the week
// again from them, so an unsaved week is asked for first; a chosen save that fails clears nothing;
// in daily management every lesson it empties is dated.
#include "platform/core/Database.h"
#include "school/formats/CellDescriptor.h"
#include "school/store/TimetableRows.h"
#include "shell/core/frame/CommandIds.h"
#include "shell/widgets/PppView.h"
#include "tests/support/ChangedToday.h"
#include "tests/support/DemoFrame.h"
#include "tests/support/GridMouse.h"
#include "tests/support/TwoDepartmentSchool.h"
#include "view/core/ViewTexts.h"
#include "view/widgets/weeks/CourseClearDlg.h"

#include <QButtonGroup>
#include <QListWidget>
#include <QRadioButton>
#include <QTabBar>
#include <QTreeWidget>

namespace {

// 删除课表 of the grade on show, clearing the unmarked lessons.
bool ClearGrade(DemoFrame& f)
{
    return InModal<CCourseClearDlg>(f, CommandId::DeleteTimetable, [](CCourseClearDlg* dialog) {
        dialog->RangeGroup()->button(int(ClearRange::Grade))->click();
        dialog->ContentGroup()->button(int(ClearContent::Unmarked))->click();
        dialog->OkButton()->click();
    });
}

} // namespace

// The teacher's week holds lessons of several grades; one of a grade the clear does not touch is
// emptied by hand, unsaved, and the grade on show is cleared.
TEST(ClearUnsavedWeek, TheUnsavedTeacherWeekIsAskedForBeforeTheClear)
{
    DemoFrame f(twodept::Double);
    f.frame->SetPreTermMode(1);
    f.view()->SetEditMode(true);
    f.frame->LeftPane()->tabBar()->setCurrentIndex(CPppView::TeacherTab);
    CCourseModel& m = f.model();
    ASSERT_EQ(m.GetViewMode(), ViewMode::Teacher);
    const QString clearedGrade = m.CurrentGradeKey() + QLatin1Char('.');
    QString teacher;
    int period = 0, day = 0;
    // A teacher with a lesson outside the grade that the clear takes.
    for (const QString& t : m.State().teacherChooser.entries) {
        m.SelectTeacherByName(t);
        for (int p = 1; p <= m.State().periodsPerDay && !period; ++p)
            for (int d = 1; d <= m.State().days && !period; ++d)
                if (!m.Cell(p, d).isEmpty() && !m.Cell(p, d).contains(QLatin1Char('\t'))
                    && !m.Note(p, d).startsWith(clearedGrade))
                    period = p, day = d, teacher = t;
        if (period)
            break;
    }
    ASSERT_GT(period, 0);
    const QList<TimetableRow> before = TimetableRows::ReadAll(f.app.Database());
    m.SetMouseMode(0);
    f.view()->PlanList()->setCurrentRow(0);
    GridMouse{*f.view()}.click(period, day);
    ASSERT_TRUE(m.Cell(period, day).isEmpty());
    ASSERT_TRUE(m.IsDirty());

    // 是, and the save fails: nothing is cleared, the unsaved week stays.
    f.app.Database().setWriteHook([](const QString&) { throw DbError(QStringLiteral("磁盘已满")); });
    f.prompts.shown.clear();
    f.prompts.answers = {true};
    ASSERT_TRUE(ClearGrade(f));
    f.app.Database().setWriteHook({});
    ASSERT_FALSE(f.prompts.shown.isEmpty());
    EXPECT_EQ(f.prompts.shown.first().text, ViewTexts::SaveChangesQuestion);
    EXPECT_EQ(TimetableRows::ReadAll(f.app.Database()).size(), before.size());
    bool rowsAsBefore = true;
    const QList<TimetableRow> afterFailed = TimetableRows::ReadAll(f.app.Database());
    for (int r = 0; r < before.size(); ++r)
        rowsAsBefore = rowsAsBefore && afterFailed[r].day == before[r].day;
    EXPECT_TRUE(rowsAsBefore) << "a save that failed clears nothing";
    EXPECT_TRUE(m.IsDirty());
    EXPECT_TRUE(m.Cell(period, day).isEmpty());

    // 是 again: the week is saved, then the grade cleared; the lesson emptied by hand stays empty.
    f.prompts.shown.clear();
    f.prompts.answers = {true};
    ASSERT_TRUE(ClearGrade(f));
    ASSERT_FALSE(f.prompts.shown.isEmpty());
    EXPECT_EQ(f.prompts.shown.first().text, ViewTexts::SaveChangesQuestion);
    EXPECT_EQ(m.State().currentTeacher, teacher);
    EXPECT_TRUE(m.Cell(period, day).isEmpty()) << "the unsaved change is not lost to the clear";
    EXPECT_FALSE(m.IsDirty()) << "the week on show is the stored one";
}

// Daily management, the last class of 高^一 on show: 删除已排课表 of 当前选定的班 with 全部数据 leaves
// each of its lessons "-" with today's date and the lesson it held, as a drag would, and the
// change list of today names the class, and no other.
TEST(ClearUnsavedWeek, InDailyManagementEveryLessonTheClearEmptiesIsDated)
{
    DemoFrame f(twodept::Double);
    f.frame->m_askPassword = [] { return true; };
    f.command(CommandId::Daily);
    ASSERT_EQ(f.frame->PreTermMode(), 0);
    CCourseModel& m = f.model();
    f.frame->LeftPane()->tabBar()->setCurrentIndex(CPppView::ClassTab);
    QTreeWidget* tree = f.frame->LeftPane()->Tree(CPppView::ClassTab);
    QTreeWidgetItem* grade = nullptr;
    for (int g = 0; g < tree->topLevelItem(0)->childCount() && !grade; ++g)
        if (tree->topLevelItem(0)->child(g)->text(0).contains(QStringLiteral("高")))
            grade = tree->topLevelItem(0)->child(g);
    ASSERT_NE(grade, nullptr);
    tree->setCurrentItem(grade->child(grade->childCount() - 1));
    const int ordinal = m.GetShownClassOrdinal();
    ASSERT_TRUE(m.GetClassDisplayName(ordinal, true).startsWith(QStringLiteral("高^一."))) << m.GetClassDisplayName(ordinal, true).toStdString();
    const int periods = m.State().periodsPerDay;
    const QList<TimetableRow> before = TimetableRows::ReadAll(f.app.Database());

    ASSERT_TRUE(InModal<CCourseClearDlg>(f, CommandId::DeleteTimetable, [](CCourseClearDlg* dialog) {
        dialog->RangeGroup()->button(int(ClearRange::Class))->click();
        dialog->ContentGroup()->button(int(ClearContent::All))->click();
        dialog->OkButton()->click();
    }));

    const QString today = ChangeDay(false, QDate::currentDate());
    const QList<TimetableRow> after = TimetableRows::ReadAll(f.app.Database());
    ASSERT_EQ(after.size(), before.size());
    int dated = 0;
    for (int r = 0; r < after.size(); ++r) {
        const bool cleared = r / periods == ordinal - 1;
        for (size_t d = 0; d < 7; ++d) {
            const QString& was = before[r].day[d];
            const QString& now = after[r].day[d];
            const QString lesson = ExtractDescriptorPart(was, PartLesson);
            if (!cleared || IsRemovedLesson(was)) {
                EXPECT_EQ(now, was) << r << " " << d;
            } else if (lesson.isEmpty() || lesson == QLatin1String("-")) {
                EXPECT_EQ(now, QString()) << r << " " << d;
            } else {
                EXPECT_EQ(now, QStringLiteral("-^") + today + lesson + QLatin1Char(')')) << r << " " << d;
                ++dated;
            }
            if (cleared && int(d) < m.State().days) {
                EXPECT_EQ(m.Cell(r % periods + 1, int(d) + 1), now);   // the week on show is the cleared one
            }
        }
    }
    EXPECT_GT(dated, 20);
    EXPECT_EQ(ChangedToday(f), QStringList{m.GetClassDisplayName(ordinal, true)});
}
