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

#include "tests/support/RealisticSchool.h"

#include "platform/core/Database.h"
#include "scheduling/core/Scheduler.h"

#include <csignal>
#include <cstdio>
#include <cstring>
#include <sqlite3.h>

namespace {

int g_killAfterUpdates = 0;  // 0: not on an update
bool g_killAtCommit = false;
int g_updates = 0;

void OnUpdate(void*, int op, const char*, const char* table, sqlite3_int64)
{
    if (op != SQLITE_UPDATE || std::strcmp(table, "Wendrix") != 0)
        return;
    if (++g_updates == g_killAfterUpdates)
        std::raise(SIGKILL);
}

int OnCommit(void*)
{
    // Only the save's transaction has updated rows; reads commit nothing here.
    if (g_killAtCommit && g_updates > 0)
        std::raise(SIGKILL);
    return 0;
}

// Every connection opened from here on gets the hooks: CDatabase keeps its handle to itself.
int ArmConnection(sqlite3* db, const char**, const sqlite3_api_routines*)
{
    sqlite3_update_hook(db, OnUpdate, nullptr);
    sqlite3_commit_hook(db, OnCommit, nullptr);
    return SQLITE_OK;
}

} // namespace

int main(int argc, char** argv)
{
    if (argc != 4) {
        std::fprintf(stderr, "usage: %s DBFILE SEED none|commit|N\n", argv[0]);
        return 2;
    }
    const QString kill = QString::fromLocal8Bit(argv[3]);
    g_killAtCommit = kill == QStringLiteral("commit");
    if (!g_killAtCommit && kill != QStringLiteral("none")) {
        bool ok = false;
        g_killAfterUpdates = kill.toInt(&ok);
        if (!ok || g_killAfterUpdates < 1) {
            std::fprintf(stderr, "bad kill point: %s\n", argv[3]);
            return 2;
        }
    }
    sqlite3_auto_extension(reinterpret_cast<void (*)(void)>(ArmConnection));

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
            QStringList names;
            for (int i = 0; i < weeks.size(); ++i)
                names << school.plainName(first + i);
            stored.SaveClasses(db, first, weeks, names);
            return true;
        };
        sched::Scheduler s(rules, stored, rng, hooks);
        return s.AutoScheduleAllGrades() ? 0 : 3;
    } catch (const DbError& e) {
        std::fprintf(stderr, "%s\n", e.message().toLocal8Bit().constData());
        return 2;
    }
}
