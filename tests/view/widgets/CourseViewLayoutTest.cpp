/*
 * Lays out the course view on the demonstration school and checks the grid it draws. Each test
 * builds a `DemoView`, which empties the week, writes known lessons, shows the view and runs
 * `OnInitialUpdate` with a memory profile and a fake host. Tests then change the period framework
 * with `SetFramework` and call `LayoutGrid`, `RedrawTimetable` or `RepaintClassGrid` themselves.
 * The grid keeps day columns from column 3 and period rows after two header rows.
 */
#include "platform/core/Profile.h"
#include "tests/support/ModelTestAccess.h"
#include "platform/core/TextFile.h"
#include "platform/widgets/MSFlexGrid.h"
#include "school/store/TimetableRows.h"
#include "view/core/ViewHost.h"
#include "view/widgets/CourseView.h"

#include "tests/support/TempDatabase.h"

#include <gtest/gtest.h>

#include <QListWidget>

namespace {

// Allows every edit and ignores prompts. `preTerm` can be changed to switch how the plan list is
// laid out.
struct FakeHost : IViewHost {
    int preTerm = 1;
    bool CheckEditPermission() override { return true; }
    void ShowPromptText(const QString&, int) override {}
    int PreTermMode() const override { return preTerm; }
};

struct DemoView {
    TempDatabase temp;
    MemoryProfile profile;
    FakeHost host;
    CCourseView view;

    DemoView()
    {
        EXPECT_TRUE(LoadDemoSchool(temp.db));
        // Two known lessons in an otherwise empty week, so the checks don't follow the shipped week.
        temp.db.Execute(QStringLiteral("UPDATE Wendrix SET Monday='', Tuesday='', Wednesday='', Thursday='',"
                                       " Friday='', Saturday='', Sunday=''"));
        const QList<qint64> ids = TimetableRows::Ids(temp.db);
        // The first timetable row is class 1's first period; day 1 is Monday.
        TimetableRows::WriteDay(temp.db, ids.at(0), 1, QStringLiteral("语文_王丽华"));
        // A lesson with a room and a remark, shown later as "数学▲".
        TimetableRows::WriteDay(temp.db, ids.at(1), 2, QStringLiteral("数学_孙伟-101^)补课"));
        view.resize(900, 700);
        view.show();
        CourseViewServices s;
        s.db = &temp.db;
        s.profile = &profile;
        s.host = &host;
        view.OnInitialUpdate(s);
    }
    // A cell with no item reads as an empty string.
    QString Text(int row, int col) { return view.Grid()->item(row, col) ? view.Grid()->item(row, col)->text() : QString(); }
};

void SetFramework(CCourseModel& m, int morning, int afternoon, int evening)
{
    // `periodsPerDay` must equal the sum of the three parts, since the layout reads it as given.
    Writable(m).morningPeriods = morning;
    Writable(m).afternoonPeriods = afternoon;
    Writable(m).eveningPeriods = evening;
    Writable(m).periodsPerDay = morning + afternoon + evening;
}

} // namespace

TEST(CourseViewLayout, DemoDatabaseShowsTheFirstClassWeek)
{
    DemoView d;
    const CCourseModel& m = d.view.Model();
    const GridGeometry g = d.view.Geometry();
    CMSFlexGrid* grid = d.view.Grid();
    ASSERT_GT(m.State().periodsPerDay, 0);
    // Two header rows plus one row per period and per separator.
    EXPECT_EQ(grid->GetRows(), m.State().periodsPerDay + g.Separators() + 2);
    // Column 0 is hidden (width 0), column 1 holds the half of day, column 2 the period number,
    // and days start at column 3.
    EXPECT_EQ(grid->GetCols(), m.State().days + 3);
    EXPECT_EQ(d.Text(0, 1), QStringLiteral("节次"));
    EXPECT_EQ(d.Text(0, 3), QStringLiteral("星期一"));
    EXPECT_EQ(d.Text(1, 1), QStringLiteral("上"));
    EXPECT_EQ(d.Text(1, 2), QStringLiteral("1"));
    EXPECT_EQ(grid->columnWidth(0), 0);
    // There is a noon separator only when the framework has one. Its height is about a fifth of a
    // period row.
    if (g.NoonSeparatorRow()) {
        const int sep = g.NoonSeparatorRow();
        EXPECT_EQ(d.Text(sep, 3), QStringLiteral(" "));
        EXPECT_NEAR(grid->rowHeight(sep), grid->rowHeight(1) / 5, 2);
    }
    // every lesson of the loaded class is shown by its subject (display option 0)
    int shown = 0;
    for (int p = 1; p <= m.State().periodsPerDay; ++p)
        for (int day = 1; day <= m.State().days; ++day) {
            const QString cell = m.Cell(p, day);
            // Empty cells and cells starting with "-" are not lessons.
            if (cell.isEmpty() || cell.startsWith('-'))
                continue;
            ++shown;
        }
    EXPECT_EQ(shown, 2);
    EXPECT_EQ(d.Text(g.RowOfPeriod(1), 3), QStringLiteral("语文"));
    // The remark of the stored lesson adds the trailing ▲.
    EXPECT_EQ(d.Text(g.RowOfPeriod(2), 4), QStringLiteral("数学▲"));
    EXPECT_TRUE(d.view.GetTimetableTitle().endsWith(QStringLiteral(" 班 - 周课表")));
}

TEST(CourseViewLayout, FrameworkWithoutPeriodsLaysOutTheHeaderOnly)
{
    DemoView d;
    // Zero periods leave only the two header rows.
    SetFramework(d.view.Model(), 0, 0, 0);
    d.view.LayoutGrid();
    d.view.RedrawTimetable();
    EXPECT_EQ(d.view.Grid()->GetRows(), 2);
    EXPECT_EQ(d.Text(0, 3), QStringLiteral("星期一"));
}

TEST(CourseViewLayout, RelayoutAfterAFrameworkChangeLeavesNoStaleMerges)
{
    DemoView d;
    CMSFlexGrid* grid = d.view.Grid();
    SetFramework(d.view.Model(), 4, 3, 2);
    d.view.LayoutGrid();
    // Merge on, so equal neighbouring texts span rows.
    d.view.SetMergeFlags(true, 3);
    EXPECT_EQ(grid->rowSpan(1, 1), 4); // "上" over the four mornings

    // With one morning period, row 2 becomes the separator (text " ") and the afternoon spans rows
    // 3 to 5. The old 4-row span must not survive the relayout.
    SetFramework(d.view.Model(), 1, 3, 2);
    d.view.LayoutGrid();
    EXPECT_EQ(grid->rowSpan(1, 1), 1);
    EXPECT_EQ(d.Text(2, 1), QStringLiteral(" "));
    EXPECT_EQ(grid->rowSpan(2, 1), 1);
    EXPECT_EQ(grid->rowSpan(3, 1), 3); // "下"
    EXPECT_EQ(d.Text(3, 1), QStringLiteral("下"));
}

TEST(CourseViewLayout, ResizePlacesGridAndPlanListByMode)
{
    DemoView d;
    d.view.resize(800, 600);
    // With pre-term scheduling the grid takes three quarters of the height plus 35, and the plan
    // list fills the rest below it.
    EXPECT_EQ(d.view.Grid()->geometry(), QRect(-1, 25, 801, 600 * 3 / 4 + 35));
    EXPECT_EQ(d.view.PlanList()->geometry(), QRect(0, 600 * 3 / 4 + 60, 801, 600 / 4 - 59));
    EXPECT_FALSE(d.view.PlanList()->isHidden());

    // Daily management hides the plan list, and the grid fills the height less 24.
    d.host.preTerm = 0;
    d.view.resize(800, 500);
    EXPECT_EQ(d.view.Grid()->geometry(), QRect(-1, 25, 801, 500 - 24));
    EXPECT_TRUE(d.view.PlanList()->isHidden());
}

TEST(CourseViewLayout, DisplayOptionChangesTheShownTexts)
{
    DemoView d;
    CCourseModel& m = d.view.Model();
    const GridGeometry g = d.view.Geometry();
    // The note is cleared so no remark marker is added to the shown text.
    WritableCell(m, 1, 1) = QStringLiteral("语文_张三-101");
    WritableNote(m, 1, 1).clear();
    d.view.SetDisplayOption(1);
    // Option 1 shows the teacher; option 3 shows subject, teacher and room on three lines.
    EXPECT_EQ(d.Text(g.RowOfPeriod(1), 3), QStringLiteral("张三"));
    d.view.SetDisplayOption(3);
    EXPECT_EQ(d.Text(g.RowOfPeriod(1), 3), QStringLiteral("语文\n张三\n101"));
}

TEST(CourseViewLayout, EqualNeighboursMergeOnlyOutsideEditMode)
{
    DemoView d;
    CCourseModel& m = d.view.Model();
    const int row = d.view.Geometry().RowOfPeriod(1);
    // Two equal lessons side by side on Monday and Tuesday, period 1.
    WritableCell(m, 1, 1) = QStringLiteral("语文_张三");
    WritableCell(m, 1, 2) = QStringLiteral("语文_张三");
    WritableNote(m, 1, 1).clear();
    WritableNote(m, 1, 2).clear();
    d.view.SetMergeFlags(true, 3);
    d.view.RepaintClassGrid();
    // Outside edit mode they merge into one span of 2.
    EXPECT_EQ(d.view.Grid()->columnSpan(row, 3), 2);

    d.view.SetEditMode(true);
    d.view.RepaintClassGrid();
    EXPECT_EQ(d.view.Grid()->columnSpan(row, 3), 1);

    d.view.SetEditMode(false);
    d.view.SetMergeFlags(false, 3);
    d.view.RepaintClassGrid();
    EXPECT_EQ(d.view.Grid()->columnSpan(row, 3), 1);
}

TEST(CourseViewLayout, ChoosingAnotherClassShowsItsWeek)
{
    DemoView d;
    CCourseModel& m = d.view.Model();
    const QList<qint64> ids = TimetableRows::Ids(d.temp.db);
    // Each class has `periodsPerDay` rows, so this is class 2's first period, on Wednesday.
    TimetableRows::WriteDay(d.temp.db, ids.at(m.State().periodsPerDay), 3, QStringLiteral("英语_何静"));
    // Picks class index 1 of the first grade, which loads that class's week.
    m.SelectClassFromTree(m.State().gradeKeys.at(0), 1);
    EXPECT_EQ(m.State().classChooser.current, 1);
    EXPECT_EQ(d.Text(d.view.Geometry().RowOfPeriod(1), 5), QStringLiteral("英语"));
    // Class 1's Monday lesson is no longer shown.
    EXPECT_EQ(d.Text(d.view.Geometry().RowOfPeriod(1), 3), QString());
}
