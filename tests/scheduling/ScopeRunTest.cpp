#include "tests/support/RealisticSchool.h"

#include "platform/core/Prompts.h"
#include "platform/core/Random.h"
#include "scheduling/core/ComplianceReport.h"
#include "scheduling/core/Scheduler.h"
#include "scheduling/core/SchedulingTexts.h"
#include "scheduling/core/ScopeSearch.h"

#include <gtest/gtest.h>

#include <algorithm>

using namespace sched;

namespace {

// Two classes of one period pair on one day. 丙 may not teach in period 2, so class 2 needs
// 甲 in period 2, and class 1 must then have 甲 in period 1; class 1 alone does not know that.
SchoolData SharedTeacherSchool()
{
    SchoolData s;
    s.frame = {2, 0, 0, 1};
    s.gradeKeys = {QStringLiteral("高^1")};
    s.classCounts = {2};
    s.gradeRules = {QString()};
    s.gradeAssignments = {QStringLiteral("(0)(1)物理_1=乙,化学_1=甲(2)生物_1=甲,历史_1=丙")};
    for (const char* name : {"物理", "化学", "生物", "历史"})
        s.subjects.append({QString::fromUtf8(name), {}, {}, 0});
    s.teacherForbidden = QStringLiteral("(丙,21,");
    return s;
}

// Two classes of two periods on two days, each with a double period of 数学 by 甲 that fills a
// day. 丙 may not teach on day 1, so class 2's pair must be on day 1 and class 1's on day 2; when
// class 1 drew day 1, class 2's trials cannot place its pair at all.
SchoolData SharedPairSchool()
{
    SchoolData s;
    s.frame = {2, 0, 0, 2};
    s.gradeKeys = {QStringLiteral("高^1")};
    s.classCounts = {2};
    s.gradeRules = {QStringLiteral("数学_2-1.s^s")};
    s.gradeAssignments = {QStringLiteral("(0)(1)数学_2=甲,物理_1=乙,化学_1=丁(2)数学_2=甲,物理_1=丙,化学_1=戊")};
    for (const char* name : {"数学", "物理", "化学"})
        s.subjects.append({QString::fromUtf8(name), {}, {}, 0});
    s.teacherForbidden = QStringLiteral("(丙,11,21,");
    return s;
}

} // namespace

TEST(ScopeRun, RepairMovesAnEarlierDoublePeriodAndPlacesTheOneTheTrialsCouldNot)
{
    const SchoolData school = SharedPairSchool();
    int repaired = 0;
    for (uint32_t seed = 1; seed <= 20; ++seed) {
        StoredTimetable stored(2, 2);
        PlacementRules rules(school, stored, nullptr);
        rules.maxAuto = 30;
        CRandom rng(seed);
        Scheduler s(rules, stored, rng);
        ASSERT_TRUE(s.AutoScheduleGrade(0)) << "seed " << seed;
        for (int p = 1; p <= 2; ++p) {
            EXPECT_EQ(stored.cell(1, p, 2).text, QStringLiteral("数学_甲")) << "seed " << seed;
            EXPECT_EQ(stored.cell(2, p, 1).text, QStringLiteral("数学_甲")) << "seed " << seed;
        }
        for (int u = 1; u <= 2; ++u)
            EXPECT_TRUE(BuildClassFindings(school, stored, u).isEmpty()) << "seed " << seed;
        repaired += s.stats.repairs;
    }
    EXPECT_GE(repaired, 3);
}

// Two double periods in a day of four periods fit only one above the other: the search places
// both or says it could not, never leaves lessons out and reports success.
TEST(ScopeRun, DoublePeriodsToPlaceAreAllPlacedOrTheSearchFails)
{
    SchoolData s;
    s.frame = {4, 0, 0, 1};
    s.gradeKeys = {QStringLiteral("高^1")};
    s.classCounts = {1};
    s.gradeRules = {QString()};
    s.gradeAssignments = {QStringLiteral("(0)(1)数学_2=甲,物理_2=乙")};
    for (const char* name : {"数学", "物理"})
        s.subjects.append({QString::fromUtf8(name), {}, {}, 0});
    const StoredTimetable stored(1, 4);
    for (uint32_t seed = 1; seed <= 30; ++seed) {
        ScopeSearch search(s, stored);
        search.SetPairUppers({1, 2, 3});
        ScopeSearch::ClassSetup c;
        c.ordinal = 1;
        search.AddClass(c);
        ASSERT_TRUE(search.AddUnplaced({}, {QStringLiteral("数学_甲"), QStringLiteral("物理_乙")}));
        CRandom rng(seed);
        if (!search.Search(100, rng))
            continue;
        const WeekCells w = search.WeekOf(1);
        const WeekInts pairs = search.PairsOf(1);
        for (int p = 1; p <= 4; ++p) {
            EXPECT_FALSE(w[p][1].isEmpty()) << "seed " << seed << " period " << p;
            EXPECT_EQ(pairs[p][1], 1) << "seed " << seed << " period " << p;
        }
        EXPECT_EQ(w[1][1], w[2][1]) << "seed " << seed;
        EXPECT_EQ(w[3][1], w[4][1]) << "seed " << seed;
    }
}

// One class, one day of three periods: 物理 by 甲 in period 1, where 甲 may not teach. 甲 may
// teach only in period 2, 乙 not in period 1, 丙 not in period 2, and 物理 and 化学 are kept out
// of periods 3 and 1. Every swap of two lessons breaks two rules where one was broken; only the
// rotation 物理 to 2, 化学 to 3, 生物 to 1 breaks none, and the search finds it in one move.
TEST(ScopeRun, ALastConflictThatOnlyARotationOfThreeLessonsRemovesIsRemovedInOneMove)
{
    SchoolData s;
    s.frame = {3, 0, 0, 1};
    s.gradeKeys = {QStringLiteral("高^1")};
    s.classCounts = {1};
    s.gradeRules = {QString()};
    s.gradeAssignments = {QStringLiteral("(0)(1)物理_1=甲,化学_1=乙,生物_1=丙")};
    s.subjects = {{QStringLiteral("物理"), {}, QStringLiteral("全校=3_1]"), 0},
                  {QStringLiteral("化学"), {}, QStringLiteral("全校=1_1]"), 0},
                  {QStringLiteral("生物"), {}, {}, 0}};
    s.teacherForbidden = QStringLiteral("(甲,11,31,(乙,11,(丙,21,");
    const StoredTimetable stored(1, 3);
    ScopeSearch::ClassSetup c;
    c.ordinal = 1;
    c.week[1][1] = QStringLiteral("物理_甲");
    c.week[2][1] = QStringLiteral("化学_乙");
    c.week[3][1] = QStringLiteral("生物_丙");
    for (uint32_t seed = 1; seed <= 10; ++seed) {
        ScopeSearch search(s, stored);
        search.AddClass(c);
        CRandom rng(seed);
        ASSERT_FALSE(search.Search(0, rng));
        ASSERT_EQ(search.Cost(), 1);
        ASSERT_TRUE(search.Search(1, rng)) << "seed " << seed;
        const WeekCells w = search.WeekOf(1);
        EXPECT_EQ(w[1][1], QStringLiteral("生物_丙")) << "seed " << seed;
        EXPECT_EQ(w[2][1], QStringLiteral("物理_甲")) << "seed " << seed;
        EXPECT_EQ(w[3][1], QStringLiteral("化学_乙")) << "seed " << seed;
    }
}

// A double period the plan cannot give (one lesson of 数学) fails a grade run as it fails the
// class's own trials; the repair does not place the lesson as a single instead.
TEST(ScopeRun, ADoublePeriodThePlanCannotGiveFailsTheRunAsItFailsTheClass)
{
    SchoolData s = SharedPairSchool();
    s.classCounts = {1};
    s.gradeAssignments = {QStringLiteral("(0)(1)数学_1=甲,物理_1=乙,化学_1=丁,生物_1=戊")};
    s.subjects.append({QStringLiteral("生物"), {}, {}, 0});
    for (const bool gradeRun : {false, true}) {
        StoredTimetable stored(1, 2);
        ScriptedPrompts prompts;
        prompts.defaultAnswer = true;
        PlacementRules rules(s, stored, &prompts);
        rules.maxAuto = 30;
        CRandom rng(1);
        Scheduler sc(rules, stored, rng);
        sc.ParseGradeRules(0);
        EXPECT_FALSE(gradeRun ? sc.AutoScheduleGrade(0) : sc.ScheduleClass(1)) << gradeRun;
        EXPECT_EQ(sc.stats.repairs, 0);
        EXPECT_EQ(sc.stats.classesSaved, 0);
        EXPECT_EQ(prompts.shown.last().text, SchedulingTexts::DoublePeriodFailed) << gradeRun;
    }
}

TEST(ScopeRun, RepairMovesAnEarlierClassesLessonSoThatALaterClassCompletes)
{
    const SchoolData school = SharedTeacherSchool();
    int repaired = 0;
    for (uint32_t seed = 1; seed <= 20; ++seed) {
        StoredTimetable stored(2, 2);
        PlacementRules rules(school, stored, nullptr);
        rules.maxAuto = 30;
        CRandom rng(seed);
        int saves = 0;
        SchedulerHooks hooks;
        hooks.saveRun = [&](int first, const QList<WeekCells>& weeks) {
            ++saves;
            EXPECT_EQ(first, 1);
            EXPECT_EQ(weeks.size(), 2);
            return true;
        };
        Scheduler s(rules, stored, rng, hooks);
        ASSERT_TRUE(s.AutoScheduleGrade(0)) << "seed " << seed;
        EXPECT_EQ(saves, 1);
        EXPECT_EQ(s.stats.classesSaved, 2);
        EXPECT_EQ(stored.cell(1, 1, 1).text, QStringLiteral("化学_甲")) << "seed " << seed;
        EXPECT_EQ(stored.cell(2, 2, 1).text, QStringLiteral("生物_甲")) << "seed " << seed;
        EXPECT_EQ(stored.cell(2, 1, 1).text, QStringLiteral("历史_丙")) << "seed " << seed;
        repaired += s.stats.repairs;
    }
    // Half of the draws put 甲 of class 1 in period 2 first.
    EXPECT_GE(repaired, 3);
}

TEST(ScopeRun, RepairLeavesTheRowsFromBeforeTheRunAlone)
{
    SchoolData school = SharedTeacherSchool();
    // Class 1's 物理 is in period 2 before the run: 化学 can only go to period 1, and class 2
    // cannot move it. With 化学 held in period 1 by a remark instead, class 2 can never finish.
    for (const bool remarked : {false, true}) {
        StoredTimetable stored(2, 2);
        stored.setText(1, remarked ? 1 : 2, 1,
                       remarked ? QStringLiteral("物理_乙^)备注") : QStringLiteral("物理_乙"));
        ScriptedPrompts prompts;
        prompts.defaultAnswer = true;
        PlacementRules rules(school, stored, &prompts);
        rules.maxAuto = 30;
        CRandom rng(5);
        QList<int> saved;
        Scheduler s(rules, stored, rng, {{}, {}, [&](int u, const WeekCells&) { saved << u; return true; }});
        EXPECT_EQ(s.AutoScheduleGrade(0), !remarked);
        EXPECT_EQ(stored.cell(1, remarked ? 1 : 2, 1).text,
                  remarked ? QStringLiteral("物理_乙^)备注") : QStringLiteral("物理_乙"));
        if (remarked) {
            EXPECT_EQ(saved, QList<int>{1});
            EXPECT_EQ(s.stats.firstFailedOrdinal, 2);
            EXPECT_EQ(prompts.shown.last().text, SchedulingTexts::ClassFailedWarning);
        } else {
            EXPECT_EQ(saved, (QList<int>{1, 2}));
        }
    }
}

TEST(ScopeRun, AFailedSaveLeavesNothingSavedAndStopsTheRun)
{
    const SchoolData school = SharedTeacherSchool();
    StoredTimetable stored(2, 2);
    PlacementRules rules(school, stored, nullptr);
    CRandom rng(2);
    SchedulerHooks hooks;
    hooks.saveRun = [](int, const QList<WeekCells>&) { return false; };
    Scheduler s(rules, stored, rng, hooks);
    EXPECT_FALSE(s.AutoScheduleAllGrades());
    EXPECT_EQ(s.stats.classesSaved, 0);
    EXPECT_EQ(s.stats.firstFailedOrdinal, 1);
}

// Realistic schools: what a school run completes passes the compliance check, and the repair
// is what completes them.
TEST(ScopeRun, RealisticSchoolsCompleteAndPassTheComplianceCheck)
{
    int complete = 0;
    for (uint32_t seed = 1; seed <= 4; ++seed) {
        const realistic::School rs = realistic::Make({2, 3, seed % 2 == 0, seed});
        StoredTimetable stored = rs.blank;
        PlacementRules rules(rs.school, stored, nullptr);
        rules.maxAuto = 30;
        CRandom rng(seed);
        Scheduler s(rules, stored, rng);
        if (!s.AutoScheduleAllGrades())
            continue;
        ++complete;
        for (int u = 1; u <= rs.school.classCount(); ++u) {
            EXPECT_TRUE(BuildClassFindings(rs.school, stored, u).isEmpty()) << "seed " << seed << " class " << u;
            rules.cells = stored.classWeek(u);
            s.plan = s.ClassPlanOf(u);
            EXPECT_TRUE(s.ClassComplete());
            EXPECT_EQ(s.CountDoublePeriods(QStringLiteral("数学")), 1);
        }
    }
    EXPECT_GE(complete, 2);
}

// The progress hook sees each class of the run in order, and a FALSE from it ends the run as a
// class that cannot be completed would: the classes before are saved, the current one is not.
TEST(ScopeRun, TheProgressHookStopsTheRunAtTheCurrentClass)
{
    const realistic::School rs = realistic::Make({2, 3, false, 7});
    const int total = rs.school.classCount();
    ASSERT_GE(total, 3);
    for (const int stopAt : {1, 3}) {
        StoredTimetable stored = rs.blank;
        ScriptedPrompts prompts;
        prompts.defaultAnswer = true;
        PlacementRules rules(rs.school, stored, &prompts);
        rules.maxAuto = 30;
        CRandom rng(3);
        QList<int> saved;
        QList<RunProgress> seen;
        SchedulerHooks hooks;
        hooks.saveRun = [&](int first, const QList<WeekCells>& weeks) {
            for (int i = 0; i < weeks.size(); ++i)
                saved << first + i;
            return true;
        };
        hooks.progress = [&](const RunProgress& p) {
            seen << p;
            return p.index < stopAt;
        };
        Scheduler s(rules, stored, rng, hooks);
        EXPECT_FALSE(s.AutoScheduleAllGrades());
        EXPECT_TRUE(s.stats.stopped);
        EXPECT_EQ(s.stats.firstFailedOrdinal, stopAt);
        QList<int> before;
        for (int u = 1; u < stopAt; ++u)
            before << u;
        EXPECT_EQ(saved, before) << "stop at " << stopAt;
        ASSERT_FALSE(seen.isEmpty());
        EXPECT_EQ(seen.last().ordinal, stopAt);
        EXPECT_EQ(seen.last().index, stopAt);
        EXPECT_EQ(seen.last().total, total);
        EXPECT_EQ(rs.blank.classWeek(stopAt), stored.classWeek(stopAt)) << "the stopped class is not stored";
        ASSERT_FALSE(prompts.shown.isEmpty());
        EXPECT_EQ(prompts.shown.last().text, SchedulingTexts::RunStoppedMessage);
    }
}

// A run over two departments whose first class can be completed only once the relaxable rules
// are dropped: 英语 may stand only in period 3, four times a week, and no subject may fill the same
// period on more than two days while the rules hold. Its trials and the repair over the classes
// done so far fail; the search with the classes ahead, 高 ones among them, completes them all.
TEST(ScopeRun, ProgressReportsFollowTheRepairToTheClassesAheadAndEndWithAllComplete)
{
    SchoolData school;
    school.frame = {2, 2, 0, 4};
    school.gradeKeys = {QStringLiteral("初^一"), QStringLiteral("高^一")};
    school.classCounts = {2, 2};
    school.gradeRules = {QString(), QString()};
    for (const char* grade : {"1", "3"}) {
        QString text = QStringLiteral("(0)");
        for (int n = 1; n <= 2; ++n)
            text += QStringLiteral("(%2)英语_4=甲%1%2,数学_2=乙%1%2,语文_2=丙%1%2").arg(QLatin1String(grade)).arg(n);
        school.gradeAssignments << text;
    }
    QStringList cells;
    for (int p = 1; p <= 4; ++p)
        for (int d = 1; d <= 4; ++d)
            if (p != 3)
                cells << QStringLiteral("%1_%2").arg(p).arg(d);
    school.subjects = {{QStringLiteral("英语"), {}, QStringLiteral("初^一.1=") + cells.join(QLatin1Char(',')) + QLatin1Char(']'), 0},
                       {QStringLiteral("数学"), {}, {}, 0},
                       {QStringLiteral("语文"), {}, {}, 0}};
    const int total = school.classCount();
    // Trials 0 to 2 and the two rounds over the classes done keep the rules; the wider search
    // of round 5 drops them.
    const int maxAuto = 8;
    ASSERT_EQ(Scheduler::RunTrials(maxAuto), 3);
    using Step = RunProgress::Step;

    // Each seed costs the search's two rounds that cannot succeed: two seeds are enough.
    for (uint32_t seed : {1u, 2u}) {
        SCOPED_TRACE(seed);
        // The same seed without a progress hook: the reports change nothing of the result.
        StoredTimetable quiet(total, 4);
        {
            PlacementRules rules(school, quiet, nullptr);
            rules.maxAuto = maxAuto;
            CRandom rng(seed);
            Scheduler s(rules, quiet, rng);
            ASSERT_TRUE(s.AutoScheduleAllGrades());
        }
        StoredTimetable stored(total, 4);
        PlacementRules rules(school, stored, nullptr);
        rules.maxAuto = maxAuto;
        CRandom rng(seed);
        QList<RunProgress> seen;
        SchedulerHooks hooks;
        hooks.progress = [&](const RunProgress& p) {
            seen << p;
            return true;
        };
        Scheduler s(rules, stored, rng, hooks);
        ASSERT_TRUE(s.AutoScheduleAllGrades());
        EXPECT_GE(s.stats.repairs, 1);
        for (int u = 1; u <= total; ++u) {
            EXPECT_EQ(stored.classWeek(u), quiet.classWeek(u)) << "class " << u;
            EXPECT_TRUE(BuildClassFindings(school, stored, u).isEmpty()) << "class " << u;
        }

        // The search reports while it moves lessons, naming a class of its own; it works for
        // class 1 and takes in the classes ahead once their trials would have been due.
        int repairs = 0, checks = 0, lastRound = 0;
        for (const RunProgress& p : std::as_const(seen)) {
            EXPECT_EQ(p.total, total);
            EXPECT_GE(p.completed, 0);
            EXPECT_LE(p.completed, total);
            if (p.step == Step::Repair) {
                ++repairs;
                EXPECT_EQ(p.ordinal, 1);
                EXPECT_EQ(p.done, 0) << "nothing is complete before the search succeeds";
                EXPECT_EQ(p.rounds, maxAuto);
                EXPECT_GT(p.round, Scheduler::RunTrials(maxAuto));
                EXPECT_GE(p.round, lastRound);
                lastRound = p.round;
                EXPECT_GE(p.workedOn, 1);
                EXPECT_LE(p.workedOn, total);
                EXPECT_LE(p.clean, p.searched);
                EXPECT_GE(p.moves, 0);
                EXPECT_LT(p.moves, p.roundMoves);
            }
            checks += p.step == Step::Check ? 1 : 0;
        }
        EXPECT_GE(repairs, 3);
        EXPECT_GT(checks, 0);
        // The wide search holds every class of the run.
        EXPECT_TRUE(std::any_of(seen.cbegin(), seen.cend(),
                                [&](const RunProgress& p) { return p.step == Step::Repair && p.searched == total; }));
        QList<int> taken;
        for (const RunProgress& p : std::as_const(seen))
            if (p.step == Step::Take) {
                taken << p.ordinal;
                EXPECT_EQ(p.completed, total) << "every class ahead is complete once the search succeeded";
            }
        EXPECT_EQ(taken, (QList<int>{2, 3, 4}));
        ASSERT_FALSE(seen.isEmpty());
        EXPECT_EQ(seen.last().step, Step::Save);
        EXPECT_EQ(seen.last().completed, total);
    }
}
