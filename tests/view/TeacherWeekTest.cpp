#include "view/core/weeks/TeacherWeek.h"

#include <gtest/gtest.h>

namespace {

using TeacherWeeks::DayWrite;

QString U(const char* s) { return QString::fromUtf8(s); }

// Three classes of two periods; day fields by (ordinal, period, day).
struct Rows {
    QList<TimetableRow> rows = QList<TimetableRow>(6);
    Rows& set(int ordinal, int period, int day, const char* text)
    {
        rows[(ordinal - 1) * 2 + period - 1].day[size_t(day - 1)] = U(text);
        return *this;
    }
};

ClassNames OneDepartment()
{
    return {{U("初^一.1"), U("初^一.2"), U("初^二.1")}, {U("一.1"), U("一.2"), U("二.1")}};
}

TeacherWeek Build(const Rows& r, const ClassNames& names = OneDepartment())
{
    return TeacherWeeks::Build(r.rows, 2, 5, U("王"), names, [](const QString& s) { return s == U("语文") ? 3 : 7; });
}

Rows School()
{
    Rows r;
    r.set(1, 1, 1, "语文_王-101^190301)换课;")      // a lesson with a memo
        .set(2, 1, 2, "数学_李")                     // another teacher's
        .set(1, 2, 3, "体育_王+赵")                  // taught jointly, no room
        .set(2, 2, 3, "体育_王+赵")                  // and combined with the next class
        .set(3, 1, 4, "语文+英语_王+钱-101+102");    // a composite lesson
    return r;
}

TEST(TeacherWeek, BuildCollectsTheTeacherLessonsOfEveryClass)
{
    const TeacherWeek w = Build(School());
    EXPECT_EQ(w.cells[1][1], U("初^一.1>语文 101"));
    EXPECT_EQ(w.notes[1][1], U("初^一.1>语文_王-101^190301)换课;"));
    EXPECT_EQ(w.colours[1][1], 3);
    EXPECT_EQ(w.cells[1][2], QString());
    EXPECT_EQ(w.colours[1][2], TeacherWeek::NoSubject);
    EXPECT_EQ(w.cells[2][3], U("初^一.1>体育\t  一.2"));
    EXPECT_EQ(w.notes[2][3], U("初^一.1>体育_王+赵\t  一.2"));
    EXPECT_EQ(w.cells[1][4], U("初^二.1>语文 101"));
    ASSERT_EQ(w.items[2][3].size(), 2);
    EXPECT_EQ(w.items[2][3][1], (TeacherWeekItem{2, U("体育_王+赵"), U("体育")}));

    // A teacher without lessons: everything empty, no subject colour.
    const TeacherWeek none = TeacherWeeks::Build(School().rows, 2, 5, U("孙"), OneDepartment(), {});
    for (int p = 1; p <= 2; ++p)
        for (int d = 1; d <= 5; ++d) {
            EXPECT_EQ(none.cells[p][d], QString());
            EXPECT_EQ(none.colours[p][d], TeacherWeek::NoSubject);
        }
}

TEST(TeacherWeek, StoredFormOfAPlacedLesson)
{
    EXPECT_EQ(TeacherWeeks::StoredLesson(U("语文 101"), U("王")), U("语文_王-101"));
    EXPECT_EQ(TeacherWeeks::StoredLesson(U("语文"), U("王")), U("语文_王"));
}

TEST(TeacherWeek, SavingWritesOnlyWhatChanged)
{
    const Rows r = School();
    const TeacherWeek loaded = Build(r);
    struct Case {
        const char* what;
        std::function<void(WeekCells&)> edit;
        QList<DayWrite> writes;
    };
    const QList<Case> cases = {
        {"unchanged, memo and co-teacher included", [](WeekCells&) {}, {}},
        {"the cells' texts retyped but the same items", [](WeekCells& c) { c[2][3] = U("初^一.1>体育\t   一.2 "); }, {}},
        {"removed", [](WeekCells& c) { c[1][1].clear(); }, {{1, 1, 1, QString()}}},
        {"added with a room", [](WeekCells& c) { c[2][5] = U("初^一.2>数学 102"); }, {{2, 2, 5, U("数学_王-102")}}},
        {"added without a room", [](WeekCells& c) { c[2][5] = U("初^二.1>语文"); }, {{3, 2, 5, U("语文_王")}}},
        // The moved lesson keeps its memo; nothing else is written.
        {"moved", [](WeekCells& c) { c[2][2] = c[1][1]; c[1][1].clear(); },
         {{1, 1, 1, QString()}, {1, 2, 2, U("语文_王-101^190301)换课;")}}},
        // The second class leaves the combined lesson; the first keeps its co-teacher.
        {"one class out of a combined cell", [](WeekCells& c) { c[2][3] = U("初^一.1>体育"); }, {{2, 2, 3, QString()}}},
        // A combined lesson moved keeps each class's own descriptor.
        {"combined cell moved", [](WeekCells& c) { c[1][5] = c[2][3]; c[2][3].clear(); },
         {{1, 2, 3, QString()}, {2, 2, 3, QString()}, {1, 1, 5, U("体育_王+赵")}, {2, 1, 5, U("体育_王+赵")}}},
        {"lesson changed in place", [](WeekCells& c) { c[1][1] = U("初^一.1>数学 101"); }, {{1, 1, 1, U("数学_王-101")}}},
    };
    for (const Case& c : cases) {
        WeekCells shown = loaded.cells;
        c.edit(shown);
        const TeacherWeeks::SavePlan plan = TeacherWeeks::PlanSave(loaded, shown, 2, 5, U("王"), OneDepartment());
        EXPECT_EQ(plan.writes, c.writes) << c.what;
        EXPECT_TRUE(plan.failures.isEmpty()) << c.what;
    }
}

TEST(TeacherWeek, ClassesAreResolvedExactlyOrRefused)
{
    // Two departments: the short names keep the department; custom names stand for numbers.
    const ClassNames names{{U("初^一.甲"), U("初^一.乙"), U("高^一.1")}, {U("初一.甲"), U("初一.乙"), U("高一.1")}};
    Rows r;
    r.set(2, 1, 1, "语文_王");
    const TeacherWeek loaded = Build(r, names);
    EXPECT_EQ(loaded.cells[1][1], U("初^一.乙>语文"));

    WeekCells shown = loaded.cells;
    shown[1][2] = U("初^一.乙>语文\t  高一.1");   // a new combined lesson
    shown[2][1] = U("初一.3>语文");               // no such class
    shown[2][2] = U("语文");                      // no class at all
    const TeacherWeeks::SavePlan plan = TeacherWeeks::PlanSave(loaded, shown, 2, 5, U("王"), names);
    EXPECT_EQ(plan.writes, (QList<DayWrite>{{2, 1, 2, U("语文_王")}, {3, 1, 2, U("语文_王")}}));
    ASSERT_EQ(plan.failures.size(), 2);
    EXPECT_EQ(plan.failures[0].period, 2);
    EXPECT_FALSE(plan.failures[0].removing);

    // A name that two classes go by names neither.
    const ClassNames twice{{U("初^一.1"), U("初^二.1")}, {U("一.1"), U("一.1")}};
    Rows empty;
    const TeacherWeek none = Build(empty, twice);
    WeekCells typed = none.cells;
    typed[1][1] = U("一.1>语文");
    EXPECT_TRUE(TeacherWeeks::PlanSave(none, typed, 2, 5, U("王"), twice).writes.isEmpty());
}

} // namespace
