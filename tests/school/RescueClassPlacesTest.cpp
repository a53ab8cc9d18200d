// The grades that the places of a rescued table's named first rows show, when the grade table
// was lost with some of those rows.
#include "school/store/RescueClassPlaces.h"

#include <gtest/gtest.h>

#include <functional>

namespace {

using Rescue::PlacedGrade;

struct Grade {
    QString key;
    int classes;
};

// The rows of grades of classes, periods rows a class, every class's first row naming it and its
// first period holding a lesson; then lost (row numbers from 1) blanked as the rescue leaves them.
QList<TimetableRow> rowsOf(const QList<Grade>& grades, int periods, std::function<bool(int)> lost = nullptr)
{
    QList<TimetableRow> rows;
    for (const Grade& g : grades)
        for (int n = 1; n <= g.classes; ++n)
            for (int p = 0; p < periods; ++p) {
                TimetableRow row;
                if (p == 0)
                    row.memo = g.key + QLatin1Char('.') + QString::number(n);
                row.day[0] = QStringLiteral("语文_王-101");
                rows.append(lost && lost(int(rows.size()) + 1) ? TimetableRow{} : row);
            }
    return rows;
}

const QList<Grade> demo{{QStringLiteral("初^一"), 4}, {QStringLiteral("初^二"), 4}, {QStringLiteral("初^三"), 3}};
const QList<Grade> twoDepartments{{QStringLiteral("初^一"), 4}, {QStringLiteral("初^二"), 4}, {QStringLiteral("初^三"), 3},
                                  {QStringLiteral("高^一"), 4}, {QStringLiteral("高^二"), 4}, {QStringLiteral("高^三"), 3}};

} // namespace

TEST(RescueClassPlaces, TheClassesOfLostFirstRowsAreCountedAtTheirPlaces)
{
    struct Case {
        const char* name;
        QList<TimetableRow> rows;
        int preferredPeriods;
        int periods;
        QList<PlacedGrade> grades;
    };
    const auto between = [](int from, int to) { return [from, to](int row) { return row >= from && row <= to; }; };
    const QString one = QStringLiteral("初^一"), two = QStringLiteral("初^二"), three = QStringLiteral("初^三");
    const Case cases[] = {
        {"nothing lost", rowsOf(demo, 7), 0, 7, {{one, 4, 0, 0}, {two, 4, 4, 0}, {three, 3, 8, 0}}},
        // 初^一.1 to .3 and the first row of .4: the four classes before 初^二.1 make a grade of no key.
        {"rows 1-26 lost", rowsOf(demo, 7, between(1, 26)), 0, 7, {{QString(), 4, 0, 4}, {two, 4, 4, 0}, {three, 3, 8, 0}}},
        {"rows 1-26 lost, the rescued table one row short", rowsOf(demo, 7, between(1, 26)).mid(0, 76), 0, 7,
         {{QString(), 4, 0, 4}, {two, 4, 4, 0}, {three, 3, 8, 0}}},
        // The first rows of 初^一.4 and 初^二.1: the class between the grades is taken as 初^一.4.
        {"a grade boundary", rowsOf(demo, 7, between(22, 35)), 0, 7, {{one, 4, 0, 1}, {two, 4, 4, 0}, {three, 3, 8, 0}}},
        {"the first row of a grade's first class", rowsOf(demo, 7, between(29, 29)), 0, 7,
         {{one, 4, 0, 0}, {two, 4, 4, 0}, {three, 3, 8, 0}}},
        // The lessons after 初^三.2 belong to a class of the last grade.
        {"the first row of the last class", rowsOf(demo, 7, between(71, 71)), 0, 7,
         {{one, 4, 0, 0}, {two, 4, 4, 0}, {three, 3, 8, 1}}},
        {"the rows of the last class", rowsOf(demo, 7, between(71, 77)), 0, 7, {{one, 4, 0, 0}, {two, 4, 4, 0}, {three, 2, 8, 0}}},
        {"the first department's first grade, of two", rowsOf(twoDepartments, 5, between(1, 16)), 0, 5,
         {{QString(), 4, 0, 4}, {two, 4, 4, 0}, {three, 3, 8, 0}, {QStringLiteral("高^一"), 4, 11, 0},
          {QStringLiteral("高^二"), 4, 15, 0}, {QStringLiteral("高^三"), 3, 19, 0}}},
        {"fourteen periods a day", rowsOf(demo, 14, between(1, 50)), 0, 14, {{QString(), 4, 0, 4}, {two, 4, 4, 0}, {three, 3, 8, 0}}},
        // One named class a grade fits 7 and 14 periods a day alike (and 1, 2, 4): the stored periods decide.
        {"one class named a grade, the stored periods", rowsOf(demo, 7, [](int row) { return row != 29 && row != 57; }), 7, 7,
         {{QString(), 4, 0, 4}, {two, 4, 4, 3}, {three, 1, 8, 0}}},
        {"one class named a grade, no stored periods", rowsOf(demo, 7, [](int row) { return row != 29 && row != 57; }), 0, 0, {}},
        {"one class named a grade, stored periods that do not fit", rowsOf(demo, 7, [](int row) { return row != 29 && row != 57; }),
         5, 0, {}},
        {"no class named", rowsOf(demo, 7, [](int) { return true; }), 7, 0, {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const Rescue::PlacedGrades placed = Rescue::GradesPlacedByRows(c.rows, 99, c.preferredPeriods);
        EXPECT_EQ(placed.periods, c.periods);
        EXPECT_EQ(placed.grades, c.grades);
    }
}

TEST(RescueClassPlaces, NamesAtPlacesThatNoPeriodsADayFitGiveNoGrades)
{
    struct Case {
        const char* name;
        std::function<void(QList<TimetableRow>&)> change;
    };
    const Case cases[] = {
        {"a class named twice", [](QList<TimetableRow>& rows) { rows[14].memo = QStringLiteral("初^一.1"); }},
        {"classes out of order", [](QList<TimetableRow>& rows) { std::swap(rows[7].memo, rows[14].memo); }},
        {"a name between two first rows", [](QList<TimetableRow>& rows) { rows[3].memo = QStringLiteral("初^九.1"); }},
        {"grades that overlap", [](QList<TimetableRow>& rows) { rows[21].memo = QStringLiteral("初^九.2"); }},
        {"a class number before the table's start", [](QList<TimetableRow>& rows) {
             rows[0].memo = QStringLiteral("初^一.2");
         }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        QList<TimetableRow> rows = rowsOf(demo, 7);
        c.change(rows);
        const Rescue::PlacedGrades placed = Rescue::GradesPlacedByRows(rows, 99, 7);
        EXPECT_TRUE(placed.grades.isEmpty()) << placed.grades.size();
    }
}

TEST(RescueClassPlaces, UnnamedClassesBeyondWhatAGradeCanHoldMakeFurtherGrades)
{
    // One period a day: 初^九.1 stands after 250 rows whose names were lost.
    QList<TimetableRow> rows(260);
    for (int i = 250; i < 255; ++i)
        rows[i].memo = QStringLiteral("初^九.%1").arg(i - 249);
    const Rescue::PlacedGrades placed = Rescue::GradesPlacedByRows(rows, 99, 1);
    ASSERT_EQ(placed.periods, 1);
    EXPECT_EQ(placed.grades, (QList<PlacedGrade>{{QString(), 99, 0, 99}, {QString(), 99, 99, 99}, {QString(), 52, 198, 52},
                                                 {QStringLiteral("初^九"), 5, 250, 0}}));
}
