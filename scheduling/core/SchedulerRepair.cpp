#include "scheduling/core/Scheduler.h"

#include "scheduling/core/ScopeSearch.h"
#include "school/formats/CellDescriptor.h"
#include "school/formats/GradeRuleText.h"

namespace sched {

// The cells of a class that the run filled: those empty when the run began.
WeekInts Scheduler::filledByRun(int ordinal, const WeekCells& week) const
{
    const Frame& f = rules.school->frame;
    WeekInts filled{};
    for (int p = 1; p <= f.periods() && p <= MaxPeriods; ++p)
        for (int d = 1; d <= f.days && d <= MaxDays; ++d)
            filled[p][d] = !week[p][d].isEmpty() && m_runStart.cell(ordinal, p, d).text.isEmpty() ? 1 : 0;
    return filled;
}

bool Scheduler::VerifyClass(int ordinal, const WeekCells& week, const WeekInts& filled, const WeekInts& pairs,
                            int trial, const QStringList& adjacentSubjects)
{
    const SchoolData& s = *rules.school;
    const Frame& f = s.frame;
    rules.shownOrdinal = ordinal;
    rules.cells = week;
    rules.trial = trial;
    rules.adjacentSubjects = adjacentSubjects;
    const HalfDayLimits limits = ReadHalfDayLimits(s.gradeRules.value(s.gradeOfOrdinal(ordinal)));
    rules.morningLimits = limits.morning;
    rules.afternoonLimits = limits.afternoon;
    const int savedMode = rules.checkMode;
    rules.checkMode = AutoRun;
    bool ok = true;
    for (int p = 1; p <= f.periods() && p <= MaxPeriods && ok; ++p)
        for (int d = 1; d <= f.days && d <= MaxDays && ok; ++d) {
            if (!filled[p][d])
                continue;
            const QString text = week[p][d];
            if (pairs[p][d]) {
                // The double period as it was placed: the day without its pair passes the
                // once-per-day rule, each of its cells the rest of the test.
                const QString subject = PlacementRules::CellSubject(text);
                for (int q = 1; q <= f.periods() && q <= MaxPeriods; ++q)
                    if (pairs[q][d] && PlacementRules::CellSubject(week[q][d]) == subject)
                        rules.cells[q][d].clear();
                ok = !rules.CheckOncePerDay(d, subject);
                for (int q = 1; q <= f.periods() && q <= MaxPeriods; ++q)
                    rules.cells[q][d] = week[q][d];
                rules.cells[p][d].clear();
                rules.skipOncePerDay = true;
                ok = ok && rules.CheckPlacement(p, d, text) == Hint::Allowed;
                rules.skipOncePerDay = false;
            } else {
                rules.cells[p][d].clear();
                ok = rules.CheckPlacement(p, d, text) == Hint::Allowed;
            }
            rules.cells[p][d] = text;
        }
    rules.checkMode = savedMode;
    return ok;
}

// What a class still needs, as the search takes it: the lessons of its plan that its week lacks,
// and its double periods to place as pairs (one descriptor each); FALSE when a double-period
// wish cannot be met by the plan. Reads the scheduler's state of the class (plan, grade rules,
// rules.cells).
bool Scheduler::lessonsToPlace(QStringList& unplaced, QStringList& unplacedPairs) const
{
    QHash<QString, int> missingPairs;
    for (const DoublePeriodWish& w : ReadDoublePeriodWishes(gradeRuleText))
        missingPairs[w.subject] += std::max(0, w.groups - CountDoublePeriods(w.subject));
    for (const QString& line : RemainingLines()) {
        const int us = int(line.indexOf(QLatin1Char('_')));
        const QString descriptor = AssignmentItemToDescriptor(line);
        int count = itemCount(line, us);
        for (int& pairs = missingPairs[PlacementRules::CellSubject(line)]; pairs > 0 && count >= 2; --pairs) {
            unplacedPairs << descriptor;
            count -= 2;
        }
        for (int i = 0; i < count; ++i)
            unplaced << descriptor;
    }
    // A wish that the plan cannot meet fails in a run as in the class's own trials.
    for (int left : std::as_const(missingPairs))
        if (left > 0)
            return false;
    return true;
}

// The cells of a run class that stay in the search: what the run did not fill, and cells that
// held something before the run.
WeekInts Scheduler::fixedInRun(int ordinal, const WeekCells& week, const WeekInts& pairs) const
{
    const SchoolData& s = *rules.school;
    const WeekInts filled = filledByRun(ordinal, week);
    WeekInts fixed{};
    for (int p = 1; p <= MaxPeriods; ++p)
        for (int d = 1; d <= MaxDays; ++d)
            fixed[p][d] = !filled[p][d] && !week[p][d].isEmpty() && !pairs[p][d] ? 1 : 0;
    for (int p = 1; p <= s.frame.periods() && p <= MaxPeriods; ++p)
        for (int d = 1; d <= s.frame.days && d <= MaxDays; ++d)
            if (!m_runStart.cell(ordinal, p, d).text.isEmpty())
                fixed[p][d] = 1;
    return fixed;
}

// The scheduler's state of one class, so that the classes ahead can be read and judged with the
// class's own plan and grade rules and the current class's state put back afterwards.
struct Scheduler::ClassState {
    QStringList plan;
    int gradeIndex = 0;
    QString gradeRuleText;
    WeekCells cells;
    QStringList adjacent, morning, afternoon;
    int shown = 0;
};

Scheduler::ClassState Scheduler::saveState() const
{
    return {plan, gradeIndex, gradeRuleText, rules.cells, rules.adjacentSubjects, rules.morningLimits,
            rules.afternoonLimits, rules.shownOrdinal};
}

void Scheduler::restoreState(const ClassState& st)
{
    plan = st.plan;
    gradeIndex = st.gradeIndex;
    gradeRuleText = st.gradeRuleText;
    rules.cells = st.cells;
    rules.adjacentSubjects = st.adjacent;
    rules.morningLimits = st.morning;
    rules.afternoonLimits = st.afternoon;
    rules.shownOrdinal = st.shown;
}

void Scheduler::enterClass(int ordinal, const WeekCells& week)
{
    const SchoolData& s = *rules.school;
    ParseGradeRules(s.gradeOfOrdinal(ordinal));
    plan = ClassPlanOf(ordinal);
    rules.shownOrdinal = ordinal;
    rules.cells = week;
    if (s.adjacentSwitch)
        rules.adjacentSubjects = adjacentSubjectsOf(plan);
}

// The run's classes after the current one, still empty of the run's lessons, join the search
// with every lesson of their plans, so that it looks for a week of the whole run at once.
void Scheduler::addClassesAhead(ScopeSearch& search, int ordinal, QList<RunClass>& ahead)
{
    const ClassState st = saveState();
    for (int u = ordinal + 1; u <= m_runLast; ++u) {
        const WeekCells week = stored.classWeek(u);
        enterClass(u, week);
        QStringList unplaced, unplacedPairs;
        if (plan.isEmpty() || !lessonsToPlace(unplaced, unplacedPairs) || (unplaced.isEmpty() && unplacedPairs.isEmpty()))
            continue;  // its own turn in the run deals with it
        ScopeSearch::ClassSetup c;
        c.ordinal = u;
        c.week = week;
        c.fixed = fixedInRun(u, week, {});
        c.adjacentSubjects = rules.adjacentSubjects;
        search.AddClass(c);
        if (!search.AddUnplaced(unplaced, unplacedPairs)) {
            search.RemoveLastClass();
            continue;
        }
        ahead.append({u, 0, {}, rules.adjacentSubjects});
    }
    restoreState(st);
}

// One round of a repair: the search's moves, then the placement test of every class it changed.
Scheduler::RoundResult Scheduler::repairRound(ScopeSearch& search, int ordinal, int round, int moves,
                                             QList<RunClass>& ahead)
{
    const int days = rules.school->frame.days;
    search.SetStrict(ordinal, round < rules.classThreshold());
    for (const RunClass& a : std::as_const(ahead))
        search.SetStrict(a.ordinal, round < rules.classThreshold());
    ++stats.trials;
    if (!search.Search(moves, random))
        return RoundResult::Unsolved;
    const ClassState st = saveState();
    // The placement test judges the result: every class the search changed, as stored.
    const QList<int> changed = search.ChangedOrdinals();
    QList<QPair<int, WeekCells>> previous;
    for (int u : changed) {
        previous.append({u, stored.classWeek(u)});
        stored.setClassWeek(u, search.WeekOf(u), days);
    }
    bool ok = true;
    for (int u : changed) {
        report(RunProgress::Step::Check, u);
        const WeekCells week = search.WeekOf(u);
        const RunClass* r = nullptr;
        bool isAhead = false;
        for (const RunClass& done : m_runDone)
            if (done.ordinal == u)
                r = &done;
        for (const RunClass& a : ahead)
            if (a.ordinal == u) {
                r = &a;
                isAhead = true;
            }
        const WeekInts pairs = search.PairsOf(u);
        const int trial = r && !isAhead ? r->trial : round;
        ok = ok && VerifyClass(u, week, filledByRun(u, week), pairs, trial, r ? r->adjacentSubjects : st.adjacent);
        // A class ahead must be whole as well, by its own plan and grade rules.
        if (ok && isAhead) {
            enterClass(u, week);
            ok = ClassComplete() && DoublePeriodsMet();
        }
        restoreState(st);
    }
    // And the class must be whole: every lesson of its plan and its double periods.
    rules.cells = search.WeekOf(ordinal);
    ok = ok && ClassComplete() && DoublePeriodsMet();
    if (!ok) {
        for (const auto& [u, week] : previous)
            stored.setClassWeek(u, week, days);
        return RoundResult::Rejected;
    }
    // The failing class itself is stored by the run as every completed class is; the classes
    // ahead stay stored, so that the placement test sees them, and are taken when the run
    // reaches them.
    for (const auto& [u, week] : previous)
        if (u == ordinal)
            stored.setClassWeek(u, week, days);
    pairCells = search.PairsOf(ordinal);
    for (RunClass& done : m_runDone)
        if (changed.contains(done.ordinal))
            done.pairs = search.PairsOf(done.ordinal);
    for (RunClass a : std::as_const(ahead))
        if (changed.contains(a.ordinal)) {
            a.trial = round;
            a.pairs = search.PairsOf(a.ordinal);
            m_ahead.insert(a.ordinal, a);
        }
    return RoundResult::Solved;
}

// A class of a grade or school run that its trials could not complete: the lessons still to
// place go into its free cells and the search moves lessons of the run's classes until no
// rule is broken, a round at a time, each round counting as a trial for the relaxation. The
// first rounds search the classes done so far; when they do not succeed, the classes of the
// run still ahead join a new search.
bool Scheduler::repairClass(int ordinal)
{
    const SchoolData& s = *rules.school;
    const int maxAuto = rules.maxAuto;
    const WeekCells partial = rules.cells;
    const WeekInts partialPairs = pairCells;
    QList<int> uppers;
    for (int r = 0; r < s.frame.periods(); ++r)
        if (const int u = PairUpperPeriod(r); u != 0 && !uppers.contains(u))
            uppers << u;
    QStringList unplaced, unplacedPairs;
    if (!lessonsToPlace(unplaced, unplacedPairs))
        return false;
    auto makeSearch = [&](ScopeSearch& search, QList<RunClass>& ahead, bool wide) {
        search.SetPairUppers(uppers);
        for (const RunClass& r : m_runDone) {
            ScopeSearch::ClassSetup c;
            c.ordinal = r.ordinal;
            c.week = stored.classWeek(r.ordinal);
            c.pairs = r.pairs;
            c.fixed = fixedInRun(r.ordinal, c.week, r.pairs);
            c.strict = r.trial < rules.classThreshold();
            c.adjacentSubjects = r.adjacentSubjects;
            search.AddClass(c);
        }
        ScopeSearch::ClassSetup x;
        x.ordinal = ordinal;
        x.week = partial;
        x.pairs = partialPairs;
        x.fixed = fixedInRun(ordinal, partial, partialPairs);
        x.adjacentSubjects = rules.adjacentSubjects;
        search.AddClass(x);
        if (!search.AddUnplaced(unplaced, unplacedPairs))
            return false;
        if (wide)
            addClassesAhead(search, ordinal, ahead);
        search.SetKeepGoing([this, &search] { return keepSearching(search); });
        return true;
    };
    ScopeSearch narrow(s, stored, &m_teacherCells);
    QList<RunClass> none;
    if (!makeSearch(narrow, none, false))
        return false;
    std::optional<ScopeSearch> wide;
    QList<RunClass> ahead;
    for (int round = rules.trial; round < maxAuto; ++round) {
        if (stats.stopped)
            break;
        const bool useWide = round - rules.trial >= NarrowRepairRounds && m_runLast > ordinal;
        if (useWide && !wide) {
            wide.emplace(s, stored, &m_teacherCells);
            if (!makeSearch(*wide, ahead, true))
                return false;
        }
        const int moves = useWide ? RepairMovesPerRound + WideMovesPerClass * (m_runLast - ordinal) : RepairMovesPerRound;
        m_progress.round = round + 1;
        if (!keepSearching(useWide ? *wide : narrow, moves))
            break;
        const RoundResult r = repairRound(useWide ? *wide : narrow, ordinal, round, moves, useWide ? ahead : none);
        if (r == RoundResult::Unsolved)
            continue;
        rules.trial = round + 1;
        if (r == RoundResult::Rejected) {
            rules.cells = partial;
            return false;
        }
        lastDoublePeriodsOk = true;
        m_completedTrial = round;
        ++stats.repairs;
        return true;
    }
    rules.cells = partial;
    rules.trial = maxAuto;
    return false;
}

} // namespace sched
