// Offscreen, on a school of two departments: closing the window with an unsaved week asks about
// the week first, whichever way the window is closed and whichever view holds the week; a save
// that fails keeps the window open with the week.
#include "platform/core/Database.h"
#include "school/store/TimetableRows.h"
#include "shell/core/ShellTexts.h"
#include "shell/core/frame/CommandIds.h"
#include "shell/widgets/PppView.h"
#include "tests/support/DemoFrame.h"
#include "tests/support/GridMouse.h"
#include "tests/support/TwoDepartmentSchool.h"
#include "view/core/ViewTexts.h"

#include <QCloseEvent>
#include <QListWidget>
#include <QTabBar>

namespace {

enum class Way { ExitCommand, CloseBox };

// The window closed the way the user closes it; TRUE when it closed.
bool Close(DemoFrame& f, Way way)
{
    if (way == Way::ExitCommand) {
        f.command(CommandId::Exit);
        return !f.frame->isVisible();
    }
    QCloseEvent event;
    QApplication::sendEvent(f.frame.get(), &event);
    return event.isAccepted();
}

QList<TimetableRow> StoredRows(DemoFrame& f)
{
    if (f.app.Database().IsOpen())
        return TimetableRows::ReadAll(f.app.Database());
    CDatabase db;
    db.Open(f.dir.filePath(QStringLiteral("Voveze20.mdb")));
    return TimetableRows::ReadAll(db);
}

// The day fields that differ between two readings of the rows.
QStringList ChangedFields(const QList<TimetableRow>& before, const QList<TimetableRow>& after)
{
    QStringList changed;
    for (int r = 0; r < before.size() && r < after.size(); ++r)
        for (size_t d = 0; d < before[r].day.size(); ++d)
            if (before[r].day[d] != after[r].day[d])
                changed << after[r].day[d];
    return changed;
}

// A lesson of the week on show emptied by the plan list's empty line, in click mode.
void EmptyALesson(DemoFrame& f, int* period, int* day)
{
    CCourseModel& m = f.model();
    for (int p = 1; p <= m.State().periodsPerDay && !*period; ++p)
        for (int d = 1; d <= m.State().days && !*period; ++d)
            if (!m.Cell(p, d).isEmpty() && !m.Cell(p, d).contains(QLatin1Char('\t')))
                *period = p, *day = d;
    ASSERT_GT(*period, 0);
    m.SetMouseMode(0);
    f.view()->PlanList()->setCurrentRow(0);
    GridMouse{*f.view()}.click(*period, *day);
    ASSERT_TRUE(m.Cell(*period, *day).isEmpty());
    ASSERT_TRUE(m.IsDirty());
}

} // namespace

TEST(SaveAtClose, AnUnsavedWeekIsAskedForBeforeTheWindowCloses)
{
    struct Case { bool teacherView; Way way; bool save; };
    const Case cases[] = {
        {false, Way::ExitCommand, true},
        {false, Way::CloseBox, false},
        {true, Way::CloseBox, true},
        {true, Way::ExitCommand, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "teacher view " << c.teacherView << ", close box " << (c.way == Way::CloseBox)
                                        << ", save " << c.save);
        DemoFrame f(twodept::Double);
        f.frame->SetPreTermMode(1);
        f.view()->SetEditMode(true);
        if (c.teacherView) {
            f.frame->LeftPane()->tabBar()->setCurrentIndex(CPppView::TeacherTab);
            ASSERT_EQ(f.model().GetViewMode(), ViewMode::Teacher);
            ASSERT_FALSE(f.model().State().currentTeacher.isEmpty());
        }
        const QList<TimetableRow> before = StoredRows(f);
        int period = 0, day = 0;
        EmptyALesson(f, &period, &day);

        // 是, and the save fails: the window stays open with the week, nothing else of the close ran.
        f.app.Database().setWriteHook([](const QString&) { throw DbError(QStringLiteral("磁盘已满")); });
        f.prompts.shown.clear();
        f.prompts.answers = {true};
        EXPECT_FALSE(Close(f, c.way));
        f.app.Database().setWriteHook({});
        ASSERT_FALSE(f.prompts.shown.isEmpty());
        EXPECT_EQ(f.prompts.shown.first().text, ViewTexts::SaveChangesQuestion);
        for (const ScriptedPrompts::Shown& shown : f.prompts.shown)
            EXPECT_NE(shown.text, ShellTexts::KeepRunChanges);
        EXPECT_TRUE(f.frame->isVisible());
        EXPECT_TRUE(f.app.Database().IsOpen());
        EXPECT_TRUE(f.model().IsDirty());
        EXPECT_TRUE(f.model().Cell(period, day).isEmpty()) << "the unsaved week stays on show";
        EXPECT_TRUE(ChangedFields(before, StoredRows(f)).isEmpty());

        // Asked again: 是 writes the week, then the run's question follows; 否 drops it.
        f.prompts.shown.clear();
        f.prompts.answers = {c.save, true};
        EXPECT_TRUE(Close(f, c.way));
        ASSERT_FALSE(f.prompts.shown.isEmpty());
        EXPECT_EQ(f.prompts.shown.first().text, ViewTexts::SaveChangesQuestion);
        const QStringList changed = ChangedFields(before, StoredRows(f));
        if (c.save) {
            EXPECT_EQ(changed, QStringList{QString()}) << "the emptied lesson is gone from the stored rows";
            ASSERT_EQ(f.prompts.shown.size(), 2);
            EXPECT_EQ(f.prompts.shown[1].text, ShellTexts::KeepRunChanges);
        } else {
            EXPECT_TRUE(changed.isEmpty()) << "the stored rows are as they were";
        }
    }
}

// Another tab of the left pane asks about the unsaved class week before its view comes up: a
// chosen save that fails keeps the class view and its week; 否 drops the week and the view comes.
TEST(SaveAtClose, AnotherTabAsksBeforeItsViewComesUp)
{
    for (const int tab : {int(CPppView::TeacherTab), int(CPppView::RoomTab), int(CPppView::SubjectTab)}) {
        SCOPED_TRACE(tab);
        DemoFrame f(twodept::Double);
        f.frame->SetPreTermMode(1);
        f.view()->SetEditMode(true);
        const QList<TimetableRow> before = StoredRows(f);
        int period = 0, day = 0;
        EmptyALesson(f, &period, &day);

        f.app.Database().setWriteHook([](const QString&) { throw DbError(QStringLiteral("磁盘已满")); });
        f.prompts.answers = {true};
        f.frame->LeftPane()->tabBar()->setCurrentIndex(tab);
        f.app.Database().setWriteHook({});
        EXPECT_EQ(f.model().GetViewMode(), ViewMode::Class);
        EXPECT_EQ(f.frame->LeftPane()->tabBar()->currentIndex(), int(CPppView::ClassTab));
        EXPECT_TRUE(f.model().IsDirty());
        EXPECT_TRUE(f.model().Cell(period, day).isEmpty()) << "the unsaved week stays on show";

        f.prompts.answers = {false};
        f.frame->LeftPane()->tabBar()->setCurrentIndex(tab);
        EXPECT_NE(f.model().GetViewMode(), ViewMode::Class);
        EXPECT_FALSE(f.model().IsDirty());
        EXPECT_TRUE(ChangedFields(before, StoredRows(f)).isEmpty());
    }
}
