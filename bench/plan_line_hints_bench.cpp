// Hint painting benchmark: the hints of one plan line over the whole week of a class of a school
// of 72 classes (a planted timetable in a database file, the shown class still empty), as the view computes them
// each time the user selects a line. Prints the median of many paintings in milliseconds.
// Usage: plan_line_hints_bench [runs]   (default 50)

#include "tests/support/ModelFixture.h"
#include "tests/support/PlantedSchool.h"

#include "view/core/editing/HandEditor.h"

#include <QCoreApplication>
#include <chrono>
#include <cstdio>
#include <vector>

namespace {

using Clock = std::chrono::steady_clock;

void Fill(ModelFixture& f, const planted::School& ps)
{
    const sched::SchoolData& s = ps.school;
    f.setPeriods(s.frame.morning, s.frame.afternoon, s.frame.evening, s.frame.days - 5);
    QList<FixtureGrade> grades;
    for (int g = 0; g < s.gradeKeys.size(); ++g)
        grades.append({s.gradeKeys[g], s.classCounts[g], s.gradeAssignments.value(g), s.gradeRules.value(g)});
    f.addGrades(grades);
    for (const sched::SubjectEntry& e : s.subjects)
        f.db().Execute(QStringLiteral("INSERT INTO CourseSet (CourseName, ObjectMember, ObjectHeight, NoSetPosition)"
                                      " VALUES (?,?,?,?)"),
                       {e.name, e.members, e.simultaneousLimit, e.forbidden.isEmpty() ? QStringLiteral("-") : e.forbidden});
    const int P = s.frame.periods();
    DbTransaction tx(f.db());
    for (int k = 1; k <= s.classCount(); ++k)
        for (int p = 1; p <= P; ++p) {
            QVariantList days;
            for (int d = 1; d <= 7; ++d)
                // The shown class starts empty, so that its plan list holds every item.
                days << (d <= s.frame.days && k > 1 ? ps.solution.cell(k, p, d).text : QString());
            f.db().Execute(QStringLiteral("INSERT INTO Wendrix (Monday, Tuesday, Wednesday, Thursday, Friday, Saturday,"
                                          " Sunday, Memo) VALUES (?,?,?,?,?,?,?,'')"),
                           days);
        }
    tx.commit();
}

} // namespace

int main(int argc, char** argv)
{
    QCoreApplication app(argc, argv);
    const int runs = argc > 1 ? std::max(1, std::atoi(argv[1])) : 50;
    const planted::School ps = planted::Make({6, 12, {4, 3, 2, 6}, 3, 3, true, 3});
    ModelFixture f;
    Fill(f, ps);
    if (!f.start() || !f.model.LoadClassTimetable(-1)) {
        std::fprintf(stderr, "the school did not load\n");
        return 1;
    }
    f.model.SetEditMode(true);
    f.model.SplitGradeAssignment(0);
    f.model.RefillPlanList();
    f.model.SelectPlanLine(2);
    CHandEditor editor(f.model);
    std::vector<double> ms;
    for (int i = 0; i < runs; ++i) {
        const auto t0 = Clock::now();
        editor.ShowListHints(1);
        ms.push_back(std::chrono::duration<double, std::milli>(Clock::now() - t0).count());
    }
    std::sort(ms.begin(), ms.end());
    std::printf("classes %d plan-line %s runs %d median-ms %.3f max-ms %.3f\n", ps.school.classCount(),
                qPrintable(f.model.State().planList.lines.value(2)), runs, ms[ms.size() / 2], ms.back());
    return 0;
}
