// Scheduler benchmark on realistic schools (tests/support/RealisticSchool.h): every cell a
// lesson, teachers across grades, forbidden half days, a 体育 limit per period, one double period
// per class; a tight profile where 80% of the teachers' free cells are forbidden, and a very tight
// one with 90% (36, 72 and 144 classes only). For 12, 36, 72 and 144 classes and each profile it
// runs the whole-school scheduler once on each of many schools at MaxAuto 30, saving into a
// database file, and prints the share of complete runs, the median scheduling and save times and
// the compliance check of what was saved.
// Usage: scheduler_bench            (the default run: every profile, fewer tight and very tight
//                                    schools, see defaultSchools)
//        scheduler_bench [schools] [only] [maxauto]
//        scheduler_bench only       (50 schools; only: one profile and size, e.g. plain-C72 or
//                                    verytight-C72, or "all" for the full run)
//        scheduler_bench --db PATH ...   (a school's own database file, see SchoolFileMode.h)

#include "tests/support/RealisticSchool.h"

#include "bench/support/SchoolFileMode.h"
#include "scheduling/core/ComplianceReport.h"
#include "scheduling/core/Scheduler.h"
#include "school/store/Schema.h"
#include "platform/core/Database.h"

#include <QTemporaryDir>

#include <chrono>
#include <cstdio>
#include <vector>

using namespace sched;

namespace {

using Clock = std::chrono::steady_clock;

// Schools of each profile and size in the full run.
constexpr int FullSchools = 50;

double Ms(Clock::duration d) { return std::chrono::duration<double, std::milli>(d).count(); }

double Median(std::vector<double> v)
{
    if (v.empty())
        return 0;
    std::sort(v.begin(), v.end());
    const size_t n = v.size();
    return n % 2 ? v[n / 2] : (v[n / 2 - 1] + v[n / 2]) / 2;
}

struct RunResult {
    bool complete = false;
    double scheduleMs = 0;
    double saveMs = 0;
    int saved = 0;
    int repairs = 0;
    int findings = 0;  // report lines on the classes the database holds after the run
};

void AddRows(CDatabase& db, int rows)
{
    DbTransaction tx(db);
    for (int i = 0; i < rows; ++i)
        db.Execute(QStringLiteral("INSERT INTO Wendrix (Memo) VALUES ('')"));
    tx.commit();
}

RunResult RunSchool(const realistic::School& rs, int maxAuto, uint32_t seed)
{
    const SchoolData& school = rs.school;
    const int C = school.classCount(), P = school.frame.periods();
    QTemporaryDir dir;
    CDatabase db;
    db.Create(dir.filePath(QStringLiteral("Voveze20.mdb")));
    Schema::Create(db);
    AddRows(db, C * P);
    StoredTimetable stored = rs.blank;
    PlacementRules rules(school, stored, nullptr);
    rules.maxAuto = maxAuto;
    CRandom rng(seed);
    RunResult r;
    SchedulerHooks hooks;
    hooks.saveRun = [&](int first, const QList<WeekCells>& weeks) {
        const auto t0 = Clock::now();
        stored.SaveClasses(db, first, weeks, school.plainNames());
        r.saveMs += Ms(Clock::now() - t0);
        return true;
    };
    Scheduler s(rules, stored, rng, hooks);
    const auto t0 = Clock::now();
    r.complete = s.AutoScheduleAllGrades();
    r.scheduleMs = Ms(Clock::now() - t0) - r.saveMs;
    r.saved = s.stats.classesSaved;
    r.repairs = s.stats.repairs;
    // What the file holds, read back.
    const StoredTimetable back = StoredTimetable::Load(db, C, P);
    for (int u = 1; u <= C; ++u)
        r.findings += int(BuildClassFindings(school, back, u).count(QLatin1Char('\n'))) / 2;
    return r;
}

} // namespace

int main(int argc, char** argv)
{
    if (BenchArgs(argc, argv).contains(QStringLiteral("--db")))
        return RunSchoolFileMode(BenchArgs(argc, argv));
    // A first argument that is not a number is ONLY; then every profile gets FullSchools.
    bool counted = false;
    const int given = argc > 1 ? QString::fromLocal8Bit(argv[1]).toInt(&counted) : 0;
    const int onlyArg = counted ? 2 : 1;
    const bool defaultRun = argc == 1;
    const int count = counted ? std::max(1, given) : FullSchools;
    const QString only = argc > onlyArg ? QString::fromLocal8Bit(argv[onlyArg]) : QString();
    struct Size { const char* name; int grades, classesPerGrade; };
    const Size sizes[] = {{"C12", 3, 4}, {"C36", 6, 6}, {"C72", 6, 12}, {"C144", 12, 12}};
    // defaultSchools: the default run, which checks a change in about two minutes on one core.
    struct Profile { const char* name; bool tight; int tightPercent; int fewestClasses; int defaultSchools; };
    const Profile profiles[] = {{"plain", false, 80, 0, 50}, {"tight", true, 80, 0, 20}, {"verytight", true, 90, 36, 3}};
    const int maxAuto = argc > onlyArg + 1 ? std::max(1, std::atoi(argv[onlyArg + 1])) : 30;
    int totalFindings = 0;
    double plain72 = 0, plain144 = 0;
    for (const Profile& pr : profiles)
        for (const Size& size : sizes) {
            const char* profile = pr.name;
            const bool tight = pr.tight;
            if (size.grades * size.classesPerGrade < pr.fewestClasses)
                continue;
            if (!only.isEmpty() && only != QLatin1String("all")
                && only != QLatin1String(profile) + QLatin1Char('-') + QLatin1String(size.name))
                continue;
            const int schools = defaultRun ? pr.defaultSchools : count;
            std::vector<double> schedule, save, repairs;
            int complete = 0, findings = 0, knownFindings = 0;
            long savedClasses = 0, classes = 0;
            for (int k = 0; k < schools; ++k) {
                const realistic::School rs =
                    realistic::Make({size.grades, size.classesPerGrade, tight, 100u + uint32_t(k), pr.tightPercent});
                const int C = rs.school.classCount();
                if (k < 3)
                    for (int u = 1; u <= C; ++u)
                        knownFindings += int(BuildClassFindings(rs.school, rs.solution, u).count(QLatin1Char('\n'))) / 2;
                const RunResult r = RunSchool(rs, maxAuto, 7u * uint32_t(k) + 1u);
                complete += r.complete ? 1 : 0;
                findings += r.findings;
                schedule.push_back(r.scheduleMs);
                save.push_back(r.saveMs);
                savedClasses += r.saved;
                repairs.push_back(r.repairs);
                classes += C;
            }
            std::printf("%-9s %-5s MaxAuto %d complete %d/%d (%.0f%%) classes-saved %.0f%% median-ms schedule %.1f "
                        "save %.1f repaired-classes %.0f findings %d known-week-findings %d\n",
                        profile, size.name, maxAuto, complete, schools, 100.0 * complete / schools,
                        100.0 * double(savedClasses) / double(classes), Median(schedule), Median(save), Median(repairs), findings,
                        knownFindings);
            std::fflush(stdout);
            totalFindings += findings + knownFindings;
            if (!tight && size.grades * size.classesPerGrade == 72)
                plain72 = Median(schedule);
            if (!tight && size.grades * size.classesPerGrade == 144)
                plain144 = Median(schedule);
        }
    std::printf("summary findings %d plain-72-median-ms %.1f growth-72-to-144 %.2f\n", totalFindings, plain72,
                plain72 > 0 ? plain144 / plain72 : 0.0);
    return totalFindings == 0 ? 0 : 1;
}
