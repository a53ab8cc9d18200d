/*
 * Unit tests drive the Scheduler through PlacementRules and a StoredTimetable. Each test builds a
 * school (SmallSchool or a planted one), a stored timetable and a seeded CRandom, then calls one
 * scheduling step or a whole run. Trials place lessons into rules.cells, the working week of the
 * shown class, and only saved classes reach the StoredTimetable, so the tests read both to tell a
 * partial result from a saved one. Questions go to ScriptedPrompts, and the Scheduler's fourth
 * argument lists the status, hint and save callbacks in that order. Two local helpers check the
 * hard rules the compliance report leaves out and whether a class week is blank.
 */
#include "tests/support/SchedFixture.h"
#include "tests/support/PlantedSchool.h"

#include "platform/core/Prompts.h"
#include "platform/core/Random.h"
#include "scheduling/core/ComplianceReport.h"
#include "school/formats/CellDescriptor.h"
#include "school/formats/TeacherRuleText.h"
#include "scheduling/core/Scheduler.h"
#include "scheduling/core/SchedulingTexts.h"

#include <gtest/gtest.h>

using namespace sched;

namespace {

// Hard rules that the compliance report does not list: teacher forbidden cells and never three
// lessons of a subject in one day.
int OtherHardViolations(const SchoolData& s, const StoredTimetable& st, int u)
{
    // Each lesson of a subject beyond the second on one day adds one, so four lessons of one
    // subject on a day add two. Each teacher of a cell who is forbidden at that period and day
    // also adds one.
    int bad = 0;
    for (int d = 1; d <= s.frame.days; ++d) {
        // The per-subject tally restarts each day, so lessons on different days never add up.
        QMap<QString, int> perDay;
        for (int p = 1; p <= s.frame.periods(); ++p) {
            const StoredCell& c = st.cell(u, p, d);
            // Cells without a lesson are skipped by both checks, even when their text is set.
            if (c.lesson.isEmpty())
                continue;
            if (++perDay[c.subject] > 2)
                ++bad;
            // A cell may name several teachers, and each is checked against the forbidden cells on
            // its own.
            for (const QString& t : LessonTeacherNames(c.teacher))
                if (IsTeacherCellForbidden(s.teacherForbidden, t, p, d))
                    ++bad;
        }
    }
    return bad;
}

// Returns true only when every period and day of class u has empty text. It tests the whole text,
// not the lesson, so a cell with any text counts as content.
bool WeekEmpty(const StoredTimetable& st, int u, const Frame& f)
{
    for (int p = 1; p <= f.periods(); ++p)
        for (int d = 1; d <= f.days; ++d)
            if (!st.cell(u, p, d).text.isEmpty())
                return false;
    return true;
}

} // namespace

TEST(Scheduler, CountDoublePeriodsPairsTriplesAndTheNoonSplit)
{
    struct Case { const char* name; QList<int> periods; int expected; };
    // The cases treat the step from period 4 to 5 as the noon split: a pair across it still
    // counts. Pairs never overlap, so 3-4-5-6 gives two, and three in a row give one.
    const Case cases[] = {
        {"single", {1}, 0}, {"pair", {1, 2}, 1}, {"three in a row", {1, 2, 3}, 1},
        {"four in a row", {1, 2, 3, 4}, 2}, {"across noon", {4, 5}, 1}, {"apart", {1, 3}, 0},
        {"pair ending at the noon row keeps the next", {3, 4, 5, 6}, 2},
    };
    for (const Case& c : cases) {
        // A fresh school, timetable and scheduler for each case keep one case's cells out of the
        // next.
        SchoolData school = SmallSchool();
        StoredTimetable stored(school.classCount(), school.frame.periods());
        PlacementRules r(school, stored);
        CRandom rng(1);
        Scheduler s(r, stored, rng);
        for (int p : c.periods)
            r.cells[p][2] = QStringLiteral("数学_李四");
        // This 数学实验 pair on day 3 must not count for 数学, because the subject is matched exactly
        // and not as a prefix.
        r.cells[1][3] = QStringLiteral("数学实验_李四");
        r.cells[2][3] = QStringLiteral("数学实验_李四");
        EXPECT_EQ(s.CountDoublePeriods(QStringLiteral("数学")), c.expected) << c.name;
    }
}

TEST(Scheduler, PairDrawsCoverEveryNeighbourPairOnce)
{
    struct Case { int m, a, e; QList<int> expected; };  // u for r = 0 .. P-1 (0 = drawn again)
    // The periods are the sum of the frame's first three values, so {4,3,0} gives seven draws. The
    // six neighbour pairs each appear once by upper period, and one draw (here the fourth) maps to
    // 0, meaning draw again. {1,1,0} has one pair, so the first draw is the redraw.
    const Case cases[] = {{4, 3, 0, {1, 2, 3, 0, 4, 5, 6}},
                          {4, 3, 2, {1, 2, 3, 0, 4, 5, 6, 7, 8}},
                          {1, 1, 0, {0, 1}},
                          {0, 5, 0, {1, 2, 3, 4, 0}}};
    for (const Case& c : cases) {
        SchoolData school = SmallSchool();
        // Only the period split changes; the days stay at 5.
        school.frame = {c.m, c.a, c.e, 5};
        StoredTimetable stored(school.classCount(), school.frame.periods());
        PlacementRules r(school, stored);
        CRandom rng(1);
        Scheduler s(r, stored, rng);
        QList<int> got;
        // Every draw value from 0 to P-1 is mapped once. The list therefore shows each reachable
        // upper period and the value spent on a redraw.
        for (int v = 0; v < school.frame.periods(); ++v)
            got << s.PairUpperPeriod(v);
        EXPECT_EQ(got, c.expected) << c.m << c.a << c.e;
    }
}

TEST(Scheduler, DoublePeriodFindsItsExactSubjectAndNeverHangsOnOnePeriod)
{
    SchoolData school = SmallSchool();
    StoredTimetable stored(school.classCount(), school.frame.periods());
    PlacementRules r(school, stored);
    r.checkMode = AutoRun;
    r.shownOrdinal = 1;
    CRandom rng(7);
    Scheduler s(r, stored, rng);
    // The plan holds a 物理实验 item before the 物理 one. The pair must come from the 物理 item, and only
    // 物理 counts it.
    s.plan = {QStringLiteral("物理实验_2=张三"), QStringLiteral("物理_3=李四")};
    ASSERT_TRUE(s.PlaceOneDoublePeriod(QStringLiteral("物理")));
    EXPECT_EQ(s.CountDoublePeriods(QStringLiteral("物理")), 1);
    EXPECT_EQ(s.CountDoublePeriods(QStringLiteral("物理实验")), 0);

    QStringList hints;
    // One period a day leaves no neighbour pair, so the search has nothing to try and must return
    // false rather than loop.
    school.frame = {1, 0, 0, 5};
    StoredTimetable one(school.classCount(), 1);
    PlacementRules r1(school, one);
    r1.checkMode = AutoRun;
    // Only the second hook, the hint callback, is given here.
    Scheduler s1(r1, one, rng, {{}, [&](const QString& t) { hints << t; }, {}});
    s1.plan = {QStringLiteral("物理_3=李四")};
    EXPECT_FALSE(s1.PlaceOneDoublePeriod(QStringLiteral("物理")));
    EXPECT_FALSE(s1.PlaceOneDoublePeriod(QStringLiteral("化学")));
    // Only the subject missing from the plan produces a hint, so the list holds just the 化学
    // message and the 物理 failure stays silent.
    EXPECT_EQ(hints, QStringList{QStringLiteral("学科：化学 所设置的连排课，比实际节数要多！请检实修复")});
}

TEST(Scheduler, BackwardKickOutNeverExaminesTheHeaderRow)
{
    SchoolData school = SmallSchool();
    // One period and two days make row 1 the only period row, so a backward scan past it could
    // only reach row 0.
    school.frame = {1, 0, 0, 2};
    StoredTimetable stored(school.classCount(), 1);
    PlacementRules r(school, stored);
    r.checkMode = AutoRun;
    // The same rules object is reused across seeds, so both cells are rewritten each round. Every
    // cell holds the item's own lesson, so no swap exists whatever the draw.
    for (uint32_t seed = 1; seed < 20; ++seed) {
        CRandom rng(seed);
        Scheduler s(r, stored, rng);
        r.cells[1][1] = QStringLiteral("数学_李四");
        r.cells[1][2] = QStringLiteral("数学_李四");
        EXPECT_FALSE(s.FindSwapCellBackward(QStringLiteral("数学_1=李四")));
    }
}

// Over many seeds: every school the run reports complete passes the compliance check and
// keeps its double periods; a run that stops leaves the earlier classes saved, the failing
// class unsaved and the later ones untouched.
TEST(Scheduler, CompletedSchoolsPassTheComplianceCheckOverManySeeds)
{
    int completed = 0;
    for (uint32_t seed = 1; seed <= 60; ++seed) {
        planted::Options o;
        o.grades = 2;
        o.classesPerGrade = 2;
        o.seed = seed;
        planted::School ps = planted::Make(o);
        StoredTimetable stored = ps.blank;
        // A fixed empty lesson and a remark are never overwritten by a run.
        stored.setText(1, 7, 5, QStringLiteral("-"));
        ScriptedPrompts prompts;
        // A true default answers yes to each question the run asks, such as the confirmation
        // before a grade.
        prompts.defaultAnswer = true;
        PlacementRules rules(ps.school, stored, &prompts);
        // The cap is 30 trials per class; runs that still fail are checked on the failure branch
        // below.
        rules.maxAuto = 30;
        CRandom rng(seed * 7919u);
        Scheduler s(rules, stored, rng);
        const bool ok = s.AutoScheduleAllGrades();
        const int C = ps.school.classCount();
        EXPECT_EQ(stored.cell(1, 7, 5).text, QStringLiteral("-"));
        if (ok) {
            ++completed;
            QList<int> all;
            for (int u = 1; u <= C; ++u)
                all << u;
            // A fixed report date makes the expected text exact: a report holding only its date
            // line has no findings.
            const QString report = BuildComplianceReport(ps.school, stored, all, QDate(2026, 1, 2));
            EXPECT_EQ(report, QStringLiteral("报告日期：2026.01.02\n\n")) << "seed " << seed;
            for (int u = 1; u <= C; ++u) {
                EXPECT_EQ(OtherHardViolations(ps.school, stored, u), 0) << "seed " << seed;
                // ClassComplete and CountDoublePeriods read rules.cells, the plan and the parsed
                // grade rules, so all three are loaded for class u first.
                rules.cells = stored.classWeek(u);
                s.plan = s.ClassPlanOf(u);
                s.ParseGradeRules(ps.school.gradeOfOrdinal(u));
                EXPECT_TRUE(s.ClassComplete()) << "seed " << seed;
                // Each completed class must still hold at least one 数学 pair.
                EXPECT_GE(s.CountDoublePeriods(QStringLiteral("数学")), 1) << "seed " << seed;
            }
        } else {
            // firstFailedOrdinal is 1-based. Classes before it were saved, and classes after it
            // were never reached. The failing class itself is not checked, since class 1 always
            // keeps its fixed '-'.
            const int failed = s.stats.firstFailedOrdinal;
            ASSERT_GE(failed, 1);
            for (int u = 1; u < failed; ++u) {
                EXPECT_FALSE(WeekEmpty(stored, u, ps.school.frame));
            }
            for (int u = failed + 1; u <= C; ++u) {
                EXPECT_TRUE(WeekEmpty(stored, u, ps.school.frame));
            }
        }
    }
    // At least half of the 60 seeds must complete under the 30-trial cap.
    EXPECT_GE(completed, 30);
}

TEST(Scheduler, UnschedulableSchoolStopsAtTheFirstClassThatCannotBeCompleted)
{
    planted::Options o;
    o.grades = 1;
    o.classesPerGrade = 4;
    o.withRules = false;
    o.seed = 3;
    planted::School ps = planted::Make(o);
    // Class 2 wants 12 lessons of one subject in five days: never three a day makes it impossible.
    QString text = ps.school.gradeAssignments[0];
    // Adding 3 skips the three characters of "(2)", so the new item becomes class 2's first.
    const int at = int(text.indexOf(QStringLiteral("(2)")));
    text.insert(at + 3, QStringLiteral("书法_12=写字老师,"));
    ps.school.gradeAssignments[0] = text;
    StoredTimetable stored = ps.blank;
    ScriptedPrompts prompts;
    prompts.defaultAnswer = true;
    PlacementRules rules(ps.school, stored, &prompts);
    // Three trials per class. Class 2 spends all of them, which the trial count at the end relies
    // on.
    rules.maxAuto = 3;
    CRandom rng(11);
    QList<int> saved;
    // The third hook records each class passed to save; only class 1 reaches it.
    Scheduler s(rules, stored, rng, {{}, {}, [&](int u, const WeekCells&) { saved << u; return true; }});
    EXPECT_FALSE(s.AutoScheduleGrade(0));
    EXPECT_EQ(saved, QList<int>{1});
    EXPECT_EQ(s.stats.firstFailedOrdinal, 2);
    EXPECT_FALSE(WeekEmpty(stored, 1, ps.school.frame));
    EXPECT_TRUE(WeekEmpty(stored, 2, ps.school.frame));  // the failing class stays unsaved
    EXPECT_TRUE(WeekEmpty(stored, 3, ps.school.frame));
    // After the stop, the shown class is the failing one, class 2.
    EXPECT_EQ(rules.shownOrdinal, 2);
    EXPECT_FALSE(rules.cells[1][1].isEmpty() && rules.cells[1][2].isEmpty());  // partial week on show
    ASSERT_GE(prompts.shown.size(), 2);
    // The first prompt is the grade confirmation, answered yes by the default; the last is the
    // failure warning.
    EXPECT_EQ(prompts.shown.first().text, QStringLiteral("即将进行 [ 高^1 ] 年级的课表自动生成，是否确定执行 ?"));
    EXPECT_EQ(prompts.shown.last().text, SchedulingTexts::ClassFailedWarning);
    EXPECT_EQ(prompts.shown.last().caption, SchedulingTexts::HintCaption);
    // Class 1 completes in its first trial and class 2 uses all three, so the total is 1 + 3.
    // Classes 3 and 4 are never tried.
    EXPECT_EQ(s.stats.trials, 1 + 3);
}

TEST(Scheduler, EveryGradeCoversEveryDepartment)
{
    planted::Options o;
    o.grades = 2;
    o.classesPerGrade = 1;
    o.withRules = false;
    o.seed = 5;
    planted::School ps = planted::Make(o);
    // Grade keys from two departments: the run must go on past the first grade and save the single
    // class of each.
    ps.school.gradeKeys = {QStringLiteral("初^一"), QStringLiteral("高^一")};
    StoredTimetable stored = ps.blank;
    ScriptedPrompts prompts;
    prompts.defaultAnswer = true;
    PlacementRules rules(ps.school, stored, &prompts);
    CRandom rng(5);
    Scheduler s(rules, stored, rng);
    ASSERT_TRUE(s.AutoScheduleAllGrades());
    EXPECT_EQ(s.stats.classesSaved, 2);
    EXPECT_FALSE(WeekEmpty(stored, 2, ps.school.frame));
}

TEST(Scheduler, TrialsAndMessages)
{
    // ClampMaxAuto keeps the trial count in 1..1000: 0 becomes 1 and 5000 becomes 1000.
    EXPECT_EQ(Scheduler::ClampMaxAuto(0), 1);
    EXPECT_EQ(Scheduler::ClampMaxAuto(5000), 1000);
    EXPECT_EQ(Scheduler::ClampMaxAuto(30), 30);

    SchoolData school = SmallSchool();
    StoredTimetable stored(school.classCount(), school.frame.periods());
    ScriptedPrompts prompts;
    PlacementRules rules(school, stored, &prompts);
    CRandom rng(1);
    QStringList status;
    // Status texts arrive through the first hook.
    Scheduler s(rules, stored, rng, {[&](const QString& t) { status << t; }, {}, {}});
    // No items: a warning and no trial.
    school.gradeAssignments[0] = QStringLiteral("(0)(1)(2)(3)");
    EXPECT_FALSE(s.ScheduleClass(1));
    ASSERT_EQ(prompts.shown.size(), 1);
    EXPECT_EQ(prompts.shown[0].text, SchedulingTexts::NoSubjectsWarning);
    EXPECT_EQ(prompts.shown[0].caption, SchedulingTexts::WarningCaption);
    // A class that is already complete: no trial runs.
    school.gradeAssignments[0] = QStringLiteral("(0)(1)语文_1=孙八");
    // The one planned lesson already stands in class 1's stored week, so the class is complete
    // before any trial.
    stored.setText(1, 2, 2, QStringLiteral("语文_孙八"));
    EXPECT_TRUE(s.ScheduleClass(1));
    EXPECT_EQ(s.stats.trials, 0);
    // Double periods of a subject that is not in the plan: hint text each trial, then the box.
    stored.setText(1, 2, 2, QString());
    // The new grade rule asks for a 化学 double period that class 1's plan lacks. ParseGradeRules
    // must run again before the new rule text counts.
    school.gradeRules[0] = QStringLiteral("化学_2-1.s^s");
    s.ParseGradeRules(0);
    // With two trials, each posts DoublePeriodFailed as status, and the message box shows it once
    // at the end.
    rules.maxAuto = 2;
    prompts.shown.clear();
    EXPECT_FALSE(s.ScheduleClass(1));
    EXPECT_EQ(status, (QStringList{SchedulingTexts::DoublePeriodFailed, SchedulingTexts::DoublePeriodFailed}));
    ASSERT_EQ(prompts.shown.size(), 1);
    EXPECT_EQ(prompts.shown[0].text, SchedulingTexts::DoublePeriodFailed);
    EXPECT_TRUE(rules.cells[1][1].isEmpty());  // reloaded
}

TEST(Scheduler, MaxAutoOneKeepsThePartialResult)
{
    SchoolData school = SmallSchool();
    // 体育 may only be twice at a time and the two other classes hold it everywhere.
    school.gradeAssignments[0] = QStringLiteral("(0)(1)体育_3=钱九,语文_2=孙八");
    StoredTimetable stored(school.classCount(), school.frame.periods());
    // Classes 2 and 3 fill every cell except period 1 of day 1 with 体育. That leaves this one cell
    // for class 1's 体育.
    for (int p = 1; p <= 7; ++p)
        for (int d = 1; d <= 5; ++d)
            if (!(p == 1 && d == 1)) {
                stored.setText(2, p, d, QStringLiteral("体育_甲"));
                stored.setText(3, p, d, QStringLiteral("体育_乙"));
            }
    ScriptedPrompts prompts;
    PlacementRules rules(school, stored, &prompts);
    // With a single trial, the working week is left as that trial ended.
    rules.maxAuto = 1;
    CRandom rng(3);
    Scheduler s(rules, stored, rng);
    EXPECT_FALSE(s.ScheduleClass(1));
    EXPECT_EQ(s.stats.trials, 1);
    int placed = 0;
    for (int p = 1; p <= 7; ++p)
        for (int d = 1; d <= 5; ++d)
            placed += rules.cells[p][d].isEmpty() ? 0 : 1;
    // 体育 stays the next item and fits only at Monday period 1, so the trial ends there.
    EXPECT_EQ(placed, 1);
    EXPECT_EQ(rules.cells[1][1], QStringLiteral("体育_钱九"));
    EXPECT_TRUE(WeekEmpty(stored, 1, school.frame));  // nothing saved
}

TEST(Scheduler, TeacherRunNeverOverwritesTheClassesLessons)
{
    SchoolData school = SmallSchool();
    StoredTimetable stored(school.classCount(), school.frame.periods());
    // Class 初^一.2 is full apart from a few cells, held by other teachers or fixed.
    for (int p = 1; p <= 5; ++p)
        for (int d = 1; d <= 5; ++d)
            stored.setText(2, p, d, (p + d) % 4 == 0 ? QStringLiteral("-") : QStringLiteral("数学_李四"));
    // The week plan lists 王五's items as class>lesson, and placed cells carry the same class
    // prefix.
    const QString weekPlan = QStringLiteral("(1) 初^一.2>语文_5  (2) 初^一.3>体育_2=王五");
    for (uint32_t seed = 1; seed <= 20; ++seed) {
        ScriptedPrompts prompts;
        PlacementRules rules(school, stored, &prompts);
        CRandom rng(seed);
        Scheduler s(rules, stored, rng);
        // The return value is not checked; only where class 2's lessons landed matters.
        s.AutoScheduleTeacher(QStringLiteral("王五"), weekPlan, false);
        for (int p = 1; p <= 7; ++p)
            for (int d = 1; d <= 5; ++d) {
                const QString& c = rules.cells[p][d];
                // Any cell placed for class 2 must be one where class 2's stored lesson is empty.
                if (c.startsWith(QStringLiteral("初^一.2>"))) {
                    EXPECT_TRUE(stored.cell(2, p, d).lesson.isEmpty()) << p << d << " seed " << seed;
                }
            }
    }
    ScriptedPrompts prompts;
    PlacementRules rules(school, stored, &prompts);
    CRandom rng(1);
    Scheduler s(rules, stored, rng);
    // A week plan of "-" yields no items, so the run refuses with exactly one warning.
    EXPECT_FALSE(s.AutoScheduleTeacher(QStringLiteral("王五"), QStringLiteral("-"), false));
    ASSERT_EQ(prompts.shown.size(), 1);
    EXPECT_EQ(prompts.shown[0].text, SchedulingTexts::NoWeekPlanWarning);
}

// The two cells of a pair are judged together: a morning limit of 1 keeps the pair out of the
// morning, and the pair's cells are never displaced later in the trial.
TEST(Scheduler, DoublePeriodIsTestedAsAPairAgainstTheHalfDayLimits)
{
    for (uint32_t seed = 1; seed <= 50; ++seed) {
        SchoolData school = SmallSchool();
        StoredTimetable stored(school.classCount(), school.frame.periods());
        PlacementRules r(school, stored);
        r.checkMode = AutoRun;
        r.shownOrdinal = 4;
        // A morning limit of 1 for 数学 rules out a pair inside periods 1 to 4, which would put two
        // lessons there. The pair may sit across noon (one morning cell) or in the afternoon.
        r.morningLimits = {QStringLiteral("数学_1")};
        r.afternoonLimits = {QStringLiteral("数学_3")};
        CRandom rng(seed);
        Scheduler s(r, stored, rng);
        s.plan = {QStringLiteral("数学_4=李四")};
        ASSERT_TRUE(s.PlaceOneDoublePeriod(QStringLiteral("数学"))) << seed;
        // Periods 1 to 4 are counted as the morning.
        int morning = 0;
        for (int p = 1; p <= 4; ++p)
            for (int d = 1; d <= 5; ++d)
                morning += r.cells[p][d].isEmpty() ? 0 : 1;
        EXPECT_LE(morning, 1) << "seed " << seed;
        int protectedCells = 0;
        for (int p = 1; p <= 7; ++p)
            for (int d = 1; d <= 5; ++d)
                protectedCells += s.pairCells[p][d];
        EXPECT_EQ(protectedCells, 2);
    }
}

TEST(Scheduler, NoPairWhenOnlyOneLessonIsLeft)
{
    SchoolData school = SmallSchool();
    StoredTimetable stored(school.classCount(), school.frame.periods());
    PlacementRules r(school, stored);
    r.checkMode = AutoRun;
    CRandom rng(2);
    QStringList hints;
    Scheduler s(r, stored, rng, {{}, [&](const QString& t) { hints << t; }, {}});
    // Three planned 化学 lessons with two already in the week leave one, too few for a pair.
    s.plan = {QStringLiteral("化学_3=王")};
    r.cells[1][1] = QStringLiteral("化学_王");
    r.cells[1][2] = QStringLiteral("化学_王");
    EXPECT_FALSE(s.PlaceOneDoublePeriod(QStringLiteral("化学")));
    EXPECT_EQ(hints.size(), 1);
    // The failed attempt leaves the count at 2, so the last lesson is not placed as a single
    // instead.
    EXPECT_EQ(r.CountPlacedLessons(QStringLiteral("化学_"), true), 2);
}
