// Fills the timetable of a database with a seeded run of the scheduler over every grade and
// prints the rows as UPDATE statements for the demonstration script. The database itself is
// not changed. Usage: demo_timetable DATABASE [first-seed]
// The first seed whose run completes and passes the compliance check is used.

#include "platform/core/Database.h"
#include "platform/core/Random.h"
#include "scheduling/core/ComplianceReport.h"
#include "view/core/ModelBridge.h"
#include "scheduling/core/Scheduler.h"
#include "view/core/CourseModel.h"

#include <QCoreApplication>
#include <cstdio>

using namespace sched;

// Makes an SQL string literal by doubling each single quote and wrapping the text in single
// quotes, so O'Neil becomes 'O''Neil'.
static QString Quote(const QString& text)
{
    QString t = text;
    t.replace(QLatin1Char('\''), QStringLiteral("''"));
    return QLatin1Char('\'') + t + QLatin1Char('\'');
}

int main(int argc, char** argv)
{
    QCoreApplication app(argc, argv);
    if (argc < 2) {
        std::fprintf(stderr, "usage: demo_timetable DATABASE [first-seed]\n");
        return 2;
    }
    // Without a second argument the seeds start at 1; a second argument that is not a number reads
    // as 0 through atoi.
    const uint32_t firstSeed = argc > 2 ? uint32_t(std::atoi(argv[2])) : 1u;
    try {
        CDatabase db;
        db.Open(QString::fromLocal8Bit(argv[1]));
        CCourseModel model;
        model.SetDatabase(&db);
        if (!model.LoadFramework()) {
            std::fprintf(stderr, "no grades\n");
            return 1;
        }
        SchoolData school = SchoolFromModel(model);
        // The teacher lists as the tree loading builds them from the teacher rows.
        school.sameDayTeachers = QStringLiteral("+");
        // Both teacher lists are rebuilt from the TeacherPlan rows. Each teacher with a DisablePos
        // adds "(name,positions," to teacherForbidden, and each teacher with a nonzero
        // WantTogether adds "name+". Two such teachers A and B give sameDayTeachers "+A+B+".
        school.teacherForbidden.clear();
        for (const DbRow& r : db.Query(QStringLiteral(
                 "SELECT TeacherName, DisablePos, WantTogether FROM TeacherPlan ORDER BY id"))) {
            const QString name = r.value(0).toString();
            // Rows without a teacher name add nothing to either list.
            if (name.isEmpty())
                continue;
            if (!r.value(1).toString().isEmpty())
                school.teacherForbidden += QLatin1Char('(') + name + QLatin1Char(',') + r.value(1).toString() + QLatin1Char(',');
            if (r.value(2).toInt() != 0)
                school.sameDayTeachers += name + QLatin1Char('+');
        }
        // The stored timetable is read once; each seed starts from its own copy of it, so no run
        // sees what an earlier seed placed.
        const StoredTimetable start = StoredTimetable::Load(db, school.classCount(), school.frame.periods());
        // The Wendrix ids in id order; the timetable row of class u and period p is found by its
        // position in this list.
        const QList<qint64> ids = [&] {
            QList<qint64> v;
            for (const DbRow& r : db.Query(QStringLiteral("SELECT id FROM Wendrix ORDER BY id")))
                v << r.value(0).toLongLong();
            return v;
        }();
        // Tries at most 200 consecutive seeds and stops at the first run that is complete and
        // passes the check.
        for (uint32_t seed = firstSeed; seed < firstSeed + 200; ++seed) {
            StoredTimetable stored = start;
            PlacementRules rules(school, stored, nullptr);
            rules.maxAuto = 30;
            CRandom rng(seed);
            Scheduler s(rules, stored, rng);
            if (!s.AutoScheduleAllGrades())
                continue;
            QList<int> all;
            for (int u = 1; u <= school.classCount(); ++u)
                all << u;
            const QString report = BuildComplianceReport(school, stored, all, QDate(2000, 1, 1));
            // A report of exactly two line breaks counts as a pass; any other count moves on to
            // the next seed.
            if (report.count(QLatin1Char('\n')) != 2)
                continue;
            std::printf("-- The demonstration timetable: a run of the scheduler with seed %u over every grade.\n", seed);
            const int P = school.frame.periods();
            for (int u = 1; u <= school.classCount(); ++u)
                for (int p = 1; p <= P; ++p) {
                    // Rows are laid out class by class, P per class: with P = 8, class 2 period 3
                    // is row 8 + 2 = 10.
                    const int row = (u - 1) * P + p - 1;
                    // When the table holds fewer rows than classes × periods, the periods past its
                    // end are skipped.
                    if (row >= ids.size())
                        break;
                    QStringList sets;
                    static const char* days[] = {"Monday", "Tuesday", "Wednesday", "Thursday", "Friday", "Saturday", "Sunday"};
                    // All seven day columns are written, including days outside the frame, with
                    // whatever the stored cell holds.
                    for (int d = 1; d <= 7; ++d)
                        sets << QString::fromLatin1(days[d - 1]) + QStringLiteral(" = ") + Quote(stored.cell(u, p, d).text);
                    // The first period's memo carries the class's plain name; every other period
                    // keeps its stored memo.
                    const QString memo = p == 1 ? school.plainName(u) : stored.memo(u, p);
                    std::printf("UPDATE Wendrix SET %s, Memo = %s WHERE id = %lld;\n",
                                sets.join(QStringLiteral(", ")).toUtf8().constData(), Quote(memo).toUtf8().constData(),
                                static_cast<long long>(ids[row]));
                }
            // Only the first passing seed is printed.
            return 0;
        }
        std::fprintf(stderr, "no seed completed\n");
        return 1;
    } catch (const DbError& e) {
        std::fprintf(stderr, "%s\n", e.message().toUtf8().constData());
        return 1;
    }
}
