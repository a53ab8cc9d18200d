// Offscreen, on a school of two departments: 删除课表 writes the stored rows and shows the week
// again from them, so an unsaved week is asked for first; a chosen save that fails clears nothing.
#include "platform/core/Database.h"
#include "school/store/TimetableRows.h"
#include "shell/core/frame/CommandIds.h"
#include "shell/widgets/PppView.h"
#include "tests/support/DemoFrame.h"
#include "tests/support/GridMouse.h"
#include "tests/support/TwoDepartmentSchool.h"
#include "view/core/ViewTexts.h"
#include "view/widgets/weeks/CourseClearDlg.h"

#include <QButtonGroup>
#include <QListWidget>
#include <QRadioButton>
#include <QTabBar>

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
