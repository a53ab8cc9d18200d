// A process that the save tests kill in the middle of a run's save. It schedules a small
// realistic school with the whole-school run into an existing database file, saving the run's
// classes in one call of StoredTimetable::SaveClasses, and dies by SIGKILL at the chosen point
// of that save's transaction.
// Usage: KillDuringRunChild DBFILE SEED none|commit|N
//   none    no kill
//   commit  in the commit hook, after the last row is written and before the commit completes
//   N       right after the N-th row of Wendrix is updated
// Exit status: 0 the run completed and was saved, 3 it did not complete, 2 bad arguments or a
// database failure.

#include "tests/support/KillPoints.h"
#include "tests/support/RealisticSchool.h"

#include "platform/core/Database.h"
#include "scheduling/core/Scheduler.h"

#include <cstdio>

int main(int argc, char** argv)
{
    if (argc != 4) {
        std::fprintf(stderr, "usage: %s DBFILE SEED none|commit|N\n", argv[0]);
        return 2;
    }
    if (!killpoints::Arm(argv[3], "Wendrix", SQLITE_UPDATE)) {
        std::fprintf(stderr, "bad kill point: %s\n", argv[3]);
        return 2;
    }

    const uint32_t seed = uint32_t(std::strtoul(argv[2], nullptr, 10));
    const realistic::School rs = realistic::Make({2, 3, false, seed});
    const sched::SchoolData& school = rs.school;
    try {
        CDatabase db;
        db.Open(QString::fromLocal8Bit(argv[1]));
        StoredTimetable stored = StoredTimetable::Load(db, school.classCount(), school.frame.periods());
        sched::PlacementRules rules(school, stored, nullptr);
        rules.maxAuto = 30;
        CRandom rng(seed);
        sched::SchedulerHooks hooks;
        hooks.saveRun = [&](int first, const QList<WeekCells>& weeks) {
            stored.SaveClasses(db, first, weeks, school.plainNames());
            return true;
        };
        sched::Scheduler s(rules, stored, rng, hooks);
        return s.AutoScheduleAllGrades() ? 0 : 3;
    } catch (const DbError& e) {
        std::fprintf(stderr, "%s\n", e.message().toLocal8Bit().constData());
        return 2;
    }
}
