/*
 * Checks the teacher week against the demonstration school, with the class rows in the database as
 * the reference. The fixture loads the demo data, starts the model, attaches a ModelTeacherWeek
 * and switches to the teacher view. One test scans every class row for one teacher's lessons and
 * requires the loaded week to hold exactly those, each with its class ordinal and descriptor. The
 * other moves one lesson in the shown grid, saves, and compares two flat dumps of every day field
 * to prove that only the source and target fields changed.
 */
#include "tests/support/ModelTestAccess.h"
#include "tests/support/ModelFixture.h"

#include "school/formats/CellDescriptor.h"
#include "view/core/weeks/ModelTeacherWeek.h"

#include <gtest/gtest.h>

namespace {

struct DemoTeacherWeek : ModelFixture {
    ModelTeacherWeek week{model};
    DemoTeacherWeek()
    {
        EXPECT_TRUE(LoadDemoSchool(db()));
        EXPECT_TRUE(start());
        model.SetTeacherWeek(&week);
        model.SwitchToView(ViewMode::Teacher);
    }
    // Every day field of the table, for comparing before and after.
    QStringList dump()
    {
        QStringList out;
        for (const TimetableRow& r : TimetableRows::ReadAll(db()))
            for (const QString& d : r.day)
                out << d;
        return out;
    }
};

// The week of a teacher lists exactly the lessons the class rows give her, with the classes.
TEST(TeacherWeekDemo, TheWeekIsWhatTheClassRowsGive)
{
    DemoTeacherWeek f;
    const QString teacher = QStringLiteral("王丽华");
    ASSERT_TRUE(f.model.SelectTeacherByName(teacher));
    EXPECT_EQ(f.model.State().currentTeacher, teacher);
    const CourseModelState& s = f.model.State();
    const QList<TimetableRow> rows = TimetableRows::ReadAll(f.db());
    int expected = 0, shown = 0;
    for (int n = 1; n <= s.totalClassCount; ++n)
        for (int p = 1; p <= s.periodsPerDay; ++p)
            for (int d = 1; d <= s.days; ++d) {
                // Each class owns a block of periodsPerDay consecutive rows, so class n, period p
                // is row (n-1)*periodsPerDay+p-1. With 8 periods, class 3 period 2 is row 17; the
                // day index is zero-based.
                const QString& text = rows[(n - 1) * s.periodsPerDay + p - 1].day[size_t(d - 1)];
                // The teacher part of the descriptor can name several teachers, so a jointly
                // taught lesson counts for each of them.
                if (!LessonTeacherNames(SplitCellDescriptor(text).teacher).contains(teacher))
                    continue;
                ++expected;
                bool found = false;
                // The loaded grid is indexed from 1 by period and day. A match needs both the
                // ordinal and the exact descriptor, so a lesson of another class in the same cell
                // does not count.
                for (const TeacherWeekItem& item : f.week.Loaded().items[p][d])
                    found = found || (item.ordinal == n && item.descriptor == text);
                EXPECT_TRUE(found) << n << " " << p << " " << d;
                EXPECT_TRUE(s.Cell(p, d).contains(f.model.ShortClassName(f.model.GetClassDisplayName(n, true), false)));
            }
    for (int p = 1; p <= s.periodsPerDay; ++p)
        for (int d = 1; d <= s.days; ++d)
            shown += int(f.week.Loaded().items[p][d].size());
    // Without this, a teacher with no lessons would pass with zero expected and zero shown.
    EXPECT_GT(expected, 0);
    EXPECT_EQ(shown, expected);

    // An unknown teacher leaves the week on show.
    const WeekCells before = s.cellGrid;
    // A failed selection returns false and must not touch the grid on show.
    EXPECT_FALSE(f.model.SelectTeacherByName(QStringLiteral("无此人")));
    EXPECT_EQ(s.cellGrid, before);
}

// Moving one of her lessons and saving changes exactly the two class cells involved.
TEST(TeacherWeekDemo, SavingAMoveChangesExactlyTwoCells)
{
    DemoTeacherWeek f;
    ASSERT_TRUE(f.model.SelectTeacherByName(QStringLiteral("王丽华")));
    const CourseModelState& s = f.model.State();
    int fromP = 0, fromD = 0, toP = 0, toD = 0;
    // The scan runs period by period, then day by day. The source is the first non-empty cell
    // without a tab, so it holds a single class and not a combined lesson. The target is the first
    // empty cell after it. Both loops stop once a target is found.
    for (int p = 1; p <= s.periodsPerDay && !toP; ++p)
        for (int d = 1; d <= s.days && !toP; ++d) {
            if (!fromP && s.Cell(p, d).count(QLatin1Char('\t')) == 0 && !s.Cell(p, d).isEmpty()) {
                fromP = p;
                fromD = d;
            } else if (fromP && s.Cell(p, d).isEmpty()) {
                toP = p;
                toD = d;
            }
        }
    ASSERT_TRUE(fromP && toP);
    const QStringList before = f.dump();
    // The source cell holds one class, so its first item gives the class whose rows the save must
    // touch.
    const int ordinal = f.week.Loaded().items[fromP][fromD].first().ordinal;
    const QString moved = f.week.Loaded().items[fromP][fromD].first().descriptor;

    // Saving the unchanged week writes nothing.
    ModelTestAccess::SetDirty(f.model, DirtyState::Placed);
    ASSERT_TRUE(f.model.SaveOrDiscardChanges(true));
    EXPECT_EQ(f.dump(), before);

    // Editing the shown grid directly simulates a move, and marking it Placed makes the save
    // compare the grid with the loaded week.
    WritableCell(f.model, toP, toD) = s.Cell(fromP, fromD);
    WritableCell(f.model, fromP, fromD).clear();
    ModelTestAccess::SetDirty(f.model, DirtyState::Placed);
    ASSERT_TRUE(f.model.SaveOrDiscardChanges(true));
    const QStringList after = f.dump();
    ASSERT_EQ(after.size(), before.size());
    int changed = 0;
    for (int k = 0; k < after.size(); ++k)
        changed += after[k] != before[k] ? 1 : 0;
    EXPECT_EQ(changed, 2);
    // The dump lists rows in order with seven day fields each, so row (base+p-1) and day d sit at
    // index row*7+d-1.
    const int base = (ordinal - 1) * s.periodsPerDay;
    EXPECT_EQ(after[(base + fromP - 1) * 7 + fromD - 1], QString());
    EXPECT_EQ(after[(base + toP - 1) * 7 + toD - 1], moved);
}

} // namespace
