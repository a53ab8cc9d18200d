// Scheduler benchmark: schools of about 12, 36 and 72 classes made from a known valid
// timetable. Prints the median time of a whole-school, a grade and a class run, the share of
// whole-school runs that complete for several MaxAuto values over many seeds, and the compliance
// check of what the runs made. Usage: scheduler_bench [seeds]   (default 100)

#include "tests/support/PlantedSchool.h"

#include "bench/support/SchoolFileMode.h"
#include "scheduling/core/ComplianceReport.h"
#include "scheduling/core/Scheduler.h"

#include <QDate>
#include <chrono>
#include <cstdio>
#include <vector>

using namespace sched;

namespace {

using Clock = std::chrono::steady_clock;

double Ms(Clock::duration d) { return std::chrono::duration<double, std::milli>(d).count(); }

double Median(std::vector<double> v)
{
    if (v.empty())
        return 0;
    std::sort(v.begin(), v.end());
    return v[v.size() / 2];
}

struct Size {
    const char* name;
    planted::Options options;
};

struct RunResult {
    bool complete = false;
    double ms = 0;
    int findings = 0;  // report lines on the classes the run saved
    int classes = 0;
};

int CountFindings(const SchoolData& s, const StoredTimetable& st, int upTo)
{
    int n = 0;
    for (int u = 1; u <= upTo; ++u)
        n += int(BuildClassFindings(s, st, u).count(QLatin1Char('\n'))) / 2;
    return n;
}

RunResult RunSchool(const planted::School& ps, int maxAuto, uint32_t seed)
{
    StoredTimetable stored = ps.blank;
    PlacementRules rules(ps.school, stored, nullptr);
    rules.maxAuto = maxAuto;
    CRandom rng(seed);
    Scheduler s(rules, stored, rng);
    const auto t0 = Clock::now();
    RunResult r;
    r.complete = s.AutoScheduleAllGrades();
    r.ms = Ms(Clock::now() - t0);
    r.classes = s.stats.classesSaved;
    r.findings = CountFindings(ps.school, stored, s.stats.classesSaved);
    return r;
}

} // namespace

int main(int argc, char** argv)
{
    // "--db PATH ...": measure the scheduler on a school's own database file instead.
    if (BenchArgs(argc, argv).contains(QStringLiteral("--db")))
        return RunSchoolFileMode(BenchArgs(argc, argv));
    const int seeds = argc > 1 ? std::max(1, std::atoi(argv[1])) : 100;
    const Size sizes[] = {
        {"S12", {2, 6, {4, 3, 0, 5}, 2, 2, true, 1}},
        {"M36", {6, 6, {4, 4, 0, 5}, 2, 2, true, 2}},
        {"L72", {6, 12, {4, 3, 2, 6}, 3, 3, true, 3}},
    };
    const int maxAutos[] = {1, 5, 30, 100};
    int totalRuns = 0, totalComplete = 0, totalFindings = 0;
    double l72Median = 0, share30Min = 1;
    for (const Size& size : sizes) {
        const planted::School ps = planted::Make(size.options);
        const int C = ps.school.classCount();
        // The planted timetable itself passes the check: the rules are consistent with it.
        std::printf("%s classes %d planted-findings %d\n", size.name, C, CountFindings(ps.school, ps.solution, C));

        std::vector<double> school, grade, cls;
        for (int k = 0; k < 11; ++k) {
            school.push_back(RunSchool(ps, 30, 1000u + k).ms);
            StoredTimetable stored = ps.blank;
            PlacementRules rules(ps.school, stored, nullptr);
            CRandom rng(2000u + k);
            Scheduler s(rules, stored, rng);
            auto t0 = Clock::now();
            s.AutoScheduleGrade(0);
            grade.push_back(Ms(Clock::now() - t0));
            stored = ps.blank;
            s.ParseGradeRules(0);
            t0 = Clock::now();
            s.ScheduleClass(1);
            cls.push_back(Ms(Clock::now() - t0));
        }
        std::printf("%s median-ms school %.2f\n", size.name, Median(school));
        std::printf("%s median-ms grade %.2f\n", size.name, Median(grade));
        std::printf("%s median-ms class %.3f\n", size.name, Median(cls));
        if (C >= 72)
            l72Median = Median(school);

        for (int maxAuto : maxAutos) {
            int complete = 0, findings = 0;
            double ms = 0;
            for (int k = 0; k < seeds; ++k) {
                const RunResult r = RunSchool(ps, maxAuto, 7u * k + 1u);
                complete += r.complete ? 1 : 0;
                findings += r.findings;
                ms += r.ms;
            }
            const double share = double(complete) / seeds;
            std::printf("%s MaxAuto %d complete %d/%d (%.0f%%) findings %d mean-ms %.2f\n", size.name, maxAuto,
                        complete, seeds, share * 100, findings, ms / seeds);
            totalRuns += seeds;
            totalComplete += complete;
            totalFindings += findings;
            if (maxAuto == 30)
                share30Min = std::min(share30Min, share);
        }
    }
    std::printf("summary runs %d complete %d findings %d L72-median-ms %.2f min-share-at-30 %.0f%%\n", totalRuns,
                totalComplete, totalFindings, l72Median, share30Min * 100);
    return totalFindings == 0 ? 0 : 1;
}
