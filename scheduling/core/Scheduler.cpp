#include "scheduling/core/Scheduler.h"

#include "platform/core/Prompts.h"
#include "platform/core/Random.h"
#include "scheduling/core/SchedulingTexts.h"
#include "school/formats/AssignmentItem.h"
#include "school/formats/CellDescriptor.h"
#include "school/formats/GradeAssignmentText.h"
#include "school/formats/GradeRuleText.h"
#include "scheduling/core/ScopeSearch.h"

#include <numeric>

namespace sched {

using namespace SchedulingTexts;

Scheduler::Scheduler(PlacementRules& rules, StoredTimetable& stored, CRandom& random, SchedulerHooks hooks)
    : rules(rules), stored(stored), random(random), hooks(std::move(hooks))
{
}

int Scheduler::ClampMaxAuto(int maxAuto)
{
    return std::clamp(maxAuto, ProfileTable::MaxAutoLow, MaxAutoCap);
}

QStringList Scheduler::ClassPlanOf(int ordinal) const
{
    const SchoolData& s = *rules.school;
    const int g = s.gradeOfOrdinal(ordinal);
    if (g < 0)
        return {};
    const QString part = GradeAssignmentPart(s.gradeAssignments.value(g), s.classNumberOf(ordinal), MissingClassPart::Empty);
    QStringList items;
    for (const QString& item : SplitAssignmentPart(part))
        if (!item.isEmpty())
            items << item;
    return items;
}

void Scheduler::ParseGradeRules(int grade)
{
    gradeIndex = grade;
    gradeRuleText = rules.school->gradeRules.value(grade);
    const HalfDayLimits limits = ReadHalfDayLimits(gradeRuleText);
    rules.morningLimits = limits.morning;
    rules.afternoonLimits = limits.afternoon;
}

int Scheduler::itemCount(const QString& item, int us)
{
    const int eq = int(item.indexOf(QLatin1Char('=')));
    return (eq < 0 ? item.mid(us + 1) : item.mid(us + 1, eq - us - 1)).toInt();
}

// What is left of each plan item: its count less the cells that hold its subject and teacher,
// counted in one pass over the week; -1 for an item without "_".
std::vector<int> Scheduler::remainingCounts() const
{
    const Frame& f = rules.school->frame;
    // The plan's heads and counts are read once per plan; a changed plan is a new list.
    if (m_planParsed.constData() != plan.constData() || m_planParsed.size() != plan.size()) {
        m_planParsed = plan;
        m_planCounts.assign(size_t(plan.size()), -1);
        m_planHeads.assign(size_t(plan.size()), -1);
        for (int i = 0; i < plan.size(); ++i) {
            const int us = int(plan[i].indexOf(QLatin1Char('_')));
            if (us >= 0) {
                m_planCounts[size_t(i)] = itemCount(plan[i], us);
                m_planHeads[size_t(i)] = us + 1;
            }
        }
    }
    std::vector<int> left = m_planCounts;
    for (int p = 1; p <= f.periods(); ++p)
        for (int d = 1; d <= f.days; ++d) {
            const QString& c = rules.cells[p][d];
            const int us = c.isEmpty() ? -1 : int(c.indexOf(QLatin1Char('_')));
            if (us < 0)
                continue;
            const QStringView head = QStringView(c).left(us + 1);
            for (int i = 0; i < plan.size(); ++i)
                if (m_planHeads[size_t(i)] == us + 1 && QStringView(plan[i]).left(us + 1) == head)
                    --left[size_t(i)];
        }
    return left;
}

QString Scheduler::remainingLine(int item, int left) const
{
    const QString& text = plan[item];
    const int us = int(text.indexOf(QLatin1Char('_')));
    const int eq = int(text.indexOf(QLatin1Char('=')));
    return text.left(us + 1) + QString::number(left) + (eq < 0 ? QString() : text.mid(eq));
}

QStringList Scheduler::RemainingLines() const
{
    QStringList lines;
    const std::vector<int> left = remainingCounts();
    for (int i = 0; i < plan.size(); ++i)
        if (left[size_t(i)] > 0)
            lines << remainingLine(i, left[size_t(i)]);
    return lines;
}

bool Scheduler::ClassComplete() const
{
    for (int left : remainingCounts())
        if (left > 0)
            return false;
    return true;
}

int Scheduler::CountDoublePeriods(const QString& subject) const
{
    const Frame& f = rules.school->frame;
    const int P = f.periods();
    const int n = f.noonRow();
    auto has = [&](int p, int d) {
        const QString& c = rules.cells[p][d];
        const int us = int(c.indexOf(QLatin1Char('_')));
        return us >= 0 && QStringView(c).left(us) == subject;
    };
    int pairs = 0;
    for (int d = 1; d <= f.days; ++d) {
        auto run = [&](int from, int to) {
            for (int p = from; p <= to; ++p)
                if (has(p - 1, d) && has(p, d)) {
                    ++pairs;
                    ++p;
                }
        };
        if (n != 0) {
            run(2, std::min(n, P));
            run(n + 1, P);
        } else {
            run(2, P);
        }
    }
    return pairs;
}

bool Scheduler::DoublePeriodsMet() const
{
    for (const DoublePeriodWish& w : ReadDoublePeriodWishes(gradeRuleText)) {
        bool inPlan = false;
        for (const QString& item : plan)
            inPlan = inPlan || item.startsWith(w.subject + QLatin1Char('_'));
        if (inPlan && CountDoublePeriods(w.subject) < w.groups)
            return false;
    }
    return true;
}

bool Scheduler::PlaceDoublePeriods()
{
    for (const DoublePeriodWish& w : ReadDoublePeriodWishes(gradeRuleText)) {
        const int wanted = w.groups - CountDoublePeriods(w.subject);
        for (int i = 0; i < wanted; ++i)
            if (!PlaceOneDoublePeriod(w.subject))
                return false;
    }
    return true;
}

int Scheduler::PairUpperPeriod(int r) const
{
    const Frame& f = rules.school->frame;
    const int P = f.periods();
    const int m = f.morning;
    if (f.noonRow() != 0) {
        if (r == m - 1)
            return 0;
        return r < m - 1 ? r + 1 : r;
    }
    if (r == P - 1)
        return 0;
    return r + 1;
}

bool Scheduler::PlaceOneDoublePeriod(const QString& subject)
{
    QString item;
    for (const QString& line : RemainingLines())
        if (line.startsWith(subject + QLatin1Char('_'))) {
            item = line;
            break;
        }
    // A pair needs two lessons still to place; with one left it would place one too many.
    const int us = int(item.indexOf(QLatin1Char('_')));
    if (item.isEmpty() || itemCount(item, us) < 2) {
        if (hooks.hintWindow)
            hooks.hintWindow(DoublePeriodTooManyHead + subject + DoublePeriodTooManyTail);
        return false;
    }
    const Frame& f = rules.school->frame;
    const int P = f.periods();
    if (P < 2 || f.days < 1)
        return false;  // no two periods make a pair
    const QString descriptor = AssignmentItemToDescriptor(item);
    for (int pass = 0; pass < DoublePeriodPasses; ++pass) {
        int u = 0, day = 0;
        bool found = false;
        for (int draw = 0; draw < DoublePeriodDraws && !found; ++draw) {
            do
                u = PairUpperPeriod(random.Below(P));
            while (u == 0);
            day = random.Below(f.days) + 1;
            found = rules.cells[u][day].isEmpty() && rules.cells[u + 1][day].isEmpty();
        }
        if (!found)
            return false;
        if (rules.CheckOncePerDay(day, subject) || rules.CheckPlacement(u + 1, day, descriptor) != Hint::Allowed)
            continue;
        // The second cell is tested with the first in place, so the pair is judged as a whole.
        PutItemUnchecked(u + 1, day, item);
        rules.skipOncePerDay = true;
        const int second = rules.CheckPlacement(u, day, descriptor);
        rules.skipOncePerDay = false;
        if (second != Hint::Allowed) {
            rules.cells[u + 1][day].clear();
            continue;
        }
        PutItemUnchecked(u, day, item);
        pairCells[u][day] = 1;
        pairCells[u + 1][day] = 1;
        return true;
    }
    return false;
}

void Scheduler::PutItemUnchecked(int period, int day, const QString& item)
{
    rules.cells[period][day] = AssignmentItemToDescriptor(item);
}

bool Scheduler::TryPlaceItem(int period, int day, const QString& item)
{
    return tryPlaceDescriptor(period, day, AssignmentItemToDescriptor(item));
}

bool Scheduler::tryPlaceDescriptor(int period, int day, QString text)
{
    if (rules.CheckPlacement(period, day, text) != Hint::Allowed)
        return false;
    if (rules.cells[period][day] == text)
        text.clear();
    rules.cells[period][day] = text;
    return true;
}

bool Scheduler::NextEmptyCell(int& period, int& day) const
{
    const Frame& f = rules.school->frame;
    for (;;) {
        if (++day > f.days) {
            day = 1;
            ++period;
        }
        if (period > f.periods() || period > MaxPeriods)
            return false;
        if (rules.cells[period][day].isEmpty())
            return true;
    }
}

bool Scheduler::PlaceInFirstFreeCell(const QString& item)
{
    const Frame& f = rules.school->frame;
    const QString text = AssignmentItemToDescriptor(item);
    for (int p = 1; p <= f.periods(); ++p)
        for (int d = 1; d <= f.days; ++d)
            if (rules.cells[p][d].isEmpty() && tryPlaceDescriptor(p, d, text))
                return true;
    return false;
}

bool Scheduler::FirstPeriodHasGap() const
{
    for (int d = 1; d <= rules.school->frame.days; ++d)
        if (rules.cells[1][d].isEmpty())
            return true;
    return false;
}

bool Scheduler::swapCandidate(int row, int col, const QString& item) const
{
    if (row == contextRow && col == contextCol)
        return false;
    int p = 0, d = 0;
    rules.school->frame.gridToPeriodDay(row, col, p, d);
    if (p < 1 || p > rules.school->frame.periods() || d < 1 || d > rules.school->frame.days)
        return false;
    if (pairCells[p][d])
        return false;
    const QString& c = rules.cells[p][d];
    if (c.contains(QLatin1Char('^')))
        return false;
    return PlacementRules::CellSubject(c) != PlacementRules::CellSubject(item);
}

bool Scheduler::FindSwapCellRandom(const QString& item)
{
    const Frame& f = rules.school->frame;
    const int P = f.periods();
    if (P < 1)
        return false;
    for (int attempt = 0; attempt < RandomKickOutLimit; ++attempt) {
        int row = 0;
        do
            row = random.Below(P) + 1;
        while (row == f.noonRow() && P > 1);
        const int col = random.Below(f.days) + 3;
        if (KickOutAt(row, col, item))
            return true;
    }
    return false;
}

bool Scheduler::KickOutAt(int row, int col, const QString& item)
{
    if (!swapCandidate(row, col, item))
        return false;
    int p = 0, d = 0;
    rules.school->frame.gridToPeriodDay(row, col, p, d);
    if (!TryPlaceItem(p, d, item))
        return false;
    contextRow = row;
    contextCol = col;
    ++stats.kickOuts;
    return true;
}

bool Scheduler::FindSwapCellBackward(const QString& item)
{
    const Frame& f = rules.school->frame;
    const int c = random.Below(2);
    int row = f.periods() - c;
    int col = f.days + 2 - c;
    for (;;) {
        if (--col < 3) {
            col = f.days + 2;
            if (--row == f.noonRow() && row > 0)
                --row;
        }
        if (row < 1)
            return false;
        if (KickOutAt(row, col, item))
            return true;
    }
}

int Scheduler::randomPeriodBound() const
{
    const int n = rules.school->frame.noonRow();
    // Without a noon break the draw covers the whole day.
    return n != 0 ? n : rules.school->frame.periods();
}

// The order in which a trial takes the plan items: as listed, and in a grade or school run the
// item whose teacher has the fewest free cells for what is left of it first.
std::vector<int> Scheduler::itemOrder() const
{
    if (m_inRun && m_orderedPlan.constData() == plan.constData() && m_orderedPlan.size() == plan.size())
        return m_itemOrder;
    std::vector<int> order(size_t(plan.size()));
    std::iota(order.begin(), order.end(), 0);
    return order;
}

// Worked out once per class of a run, on its week as loaded: the other classes' rows do not
// change during its trials.
void Scheduler::orderItems()
{
    const Frame& f = rules.school->frame;
    m_orderedPlan = plan;
    m_itemOrder.resize(size_t(plan.size()));
    std::iota(m_itemOrder.begin(), m_itemOrder.end(), 0);
    const std::vector<int> left = remainingCounts();
    std::vector<int> slack(size_t(plan.size()), 0);
    for (int i = 0; i < plan.size(); ++i) {
        if (left[size_t(i)] <= 0)
            continue;
        const QString teacher = SplitCellDescriptor(AssignmentItemToDescriptor(plan[i])).teacher;
        const QStringList names = LessonTeacherNames(teacher);
        int free = 0;
        for (int p = 1; p <= f.periods(); ++p)
            for (int d = 1; d <= f.days; ++d) {
                if (!rules.cells[p][d].isEmpty() || rules.IsForbiddenCell(teacher, p, d))
                    continue;
                bool busy = false;
                for (const QString& n : names)
                    busy = busy || !stored.classesOfTeacher(p, d, n).isEmpty();
                free += busy ? 0 : 1;
            }
        slack[size_t(i)] = free - left[size_t(i)];
    }
    std::stable_sort(m_itemOrder.begin(), m_itemOrder.end(),
                     [&](int a, int b) { return slack[size_t(a)] < slack[size_t(b)]; });
}

void Scheduler::PlaceRemainingItems()
{
    const SchoolData& s = *rules.school;
    const QString s1 = plan.size() >= 1 ? PlacementRules::CellSubject(plan[0]) : QString();
    const QString s2 = plan.size() >= 2 ? PlacementRules::CellSubject(plan[1]) : QString();
    QStringList mainSubjects;
    if (s.schoolType == 0)
        mainSubjects = {MainChinese, MainMaths};
    else if (s.schoolType == 1)
        mainSubjects = {MainChinese, MainForeign, MainEnglish};
    const std::vector<int> order = itemOrder();
    int steps = 0, draws = 0, state = 0;
    for (;;) {
        const std::vector<int> left = remainingCounts();
        const auto next = std::find_if(order.begin(), order.end(), [&](int i) { return left[size_t(i)] > 0; });
        if (next == order.end())
            return;
        if (++steps > StepLimit)
            return;
        ++stats.steps;
        const int index = *next;
        const QString item = remainingLine(index, left[size_t(index)]);
        const QString subject = PlacementRules::CellSubject(item);
        bool randomPath = subject == s1 || (!s2.isEmpty() && subject == s2);
        if (randomPath && mainSubjects.contains(subject) && FirstPeriodHasGap())
            randomPath = false;
        if (randomPath) {
            if (draws < RandomDrawLimit) {
                const int period = random.Below(randomPeriodBound()) + 1;
                const int day = random.Below(s.frame.days) + 1;
                ++draws;
                ++stats.randomDraws;
                if (rules.cells[period][day].contains(QLatin1Char('^')) || pairCells[period][day])
                    continue;
                TryPlaceItem(period, day, item);
                continue;
            }
            if (PlaceInFirstFreeCell(item))
                continue;
            // In a grade or school run a subject whose draws are spent may still displace.
            if (!m_inRun)
                return;
        } else {
            int p = 1, d = 0;
            bool placed = false;
            const QString text = AssignmentItemToDescriptor(item);
            while (!placed && NextEmptyCell(p, d))
                placed = tryPlaceDescriptor(p, d, text);
            if (placed)
                continue;
        }
        state = state >= 8 ? 0 : state + 1;
        const bool ok = state >= 5 ? FindSwapCellRandom(item) : FindSwapCellBackward(item);
        if (!ok)
            return;
    }
}

void Scheduler::loadClass(int ordinal)
{
    rules.shownOrdinal = ordinal;
    rules.cells = stored.classWeek(ordinal);
    for (auto& row : rules.conflictNotes)
        for (QString& n : row)
            n.clear();
    pairCells = {};
}

bool Scheduler::ScheduleClass(int ordinal)
{
    return scheduleClass(ordinal, false);
}

int Scheduler::RunTrials(int maxAuto)
{
    return maxAuto <= 3 ? maxAuto : std::max(3, maxAuto / 6);
}

// The subjects of a plan that may not stand on neighbouring days: those with two lessons.
QStringList Scheduler::adjacentSubjectsOf(const QStringList& items)
{
    QStringList subjects;
    for (const QString& item : items) {
        const int us = int(item.indexOf(QLatin1Char('_')));
        if (us >= 0 && item.mid(us, 3) == QLatin1String("_2=") && subjects.size() < 10)
            subjects << item.left(us);
    }
    return subjects;
}

bool Scheduler::scheduleClass(int ordinal, bool inRun)
{
    m_inRun = inRun;
    IPrompts* prompts = rules.prompts;
    loadClass(ordinal);
    plan = ClassPlanOf(ordinal);
    if (plan.isEmpty()) {
        if (prompts)
            prompts->Message(NoSubjectsWarning, WarningCaption, IPrompts::Icon::Warning);
        return false;
    }
    if (inRun)
        orderItems();
    if (rules.school->adjacentSwitch)
        rules.adjacentSubjects = adjacentSubjectsOf(plan);
    const int savedMode = rules.checkMode;
    rules.checkMode = AutoRun;
    const int maxAuto = ClampMaxAuto(rules.maxAuto);
    rules.maxAuto = maxAuto;
    rules.trial = 0;
    lastDoublePeriodsOk = true;
    // In a grade or school run the later trials give way to the repair, which also places the
    // double periods that the trials could not.
    const int trials = inRun ? RunTrials(maxAuto) : maxAuto;
    // A class complete before the run is left as it is; after a trial its pairs must hold too.
    bool ranTrial = false;
    auto done = [&] { return ClassComplete() && (!ranTrial || DoublePeriodsMet()); };
    while (!done()) {
        if (inRun && !keepGoing(rules.trial + 1))
            break;
        ranTrial = true;
        pairCells = {};
        lastDoublePeriodsOk = PlaceDoublePeriods();
        if (lastDoublePeriodsOk) {
            PlaceRemainingItems();
            if (hooks.status)
                hooks.status(TrialStatus.arg(rules.trial + 1));
        } else if (hooks.status) {
            hooks.status(DoublePeriodFailed);
        }
        ++stats.trials;
        ++rules.trial;
        if (rules.trial == maxAuto || rules.trial >= trials)
            break;
        if (!done()) {
            ++stats.discards;
            loadClass(ordinal);
        }
    }
    m_completedTrial = std::max(0, rules.trial - 1);
    const bool complete = done();
    // A stopped run ends here with the class as its last trial left it; the run says why.
    if (stats.stopped) {
        rules.checkMode = savedMode;
        return false;
    }
    if (!complete && inRun && rules.trial < maxAuto && repairClass(ordinal)) {
        rules.checkMode = savedMode;
        return true;
    }
    rules.checkMode = savedMode;
    // A stop during the repair, likewise: the class is as its last trial left it.
    if (stats.stopped)
        return false;
    if (!lastDoublePeriodsOk) {
        if (prompts)
            prompts->Message(DoublePeriodFailed, QString(), IPrompts::Icon::Information);
        loadClass(ordinal);
        return false;
    }
    if (complete)
        return true;
    if (prompts)
        prompts->Message(ClassFailedWarning, HintCaption, IPrompts::Icon::Warning);
    return false;
}

bool Scheduler::keepGoing(int round)
{
    if (stats.stopped)
        return false;
    if (!m_inRun || !hooks.progress)
        return true;
    m_progress.round = round;
    if (!hooks.progress(m_progress))
        stats.stopped = true;
    return !stats.stopped;
}

void Scheduler::beginRun()
{
    m_runStart = stored;
    m_progress = {};
    stats.stopped = false;
    m_runDone.clear();
    m_ahead.clear();
    m_teacherCells.clear();
    stats.classesSaved = 0;
    stats.firstFailedOrdinal = 0;
}

bool Scheduler::finishRun(bool ok)
{
    if (!m_runDone.isEmpty()) {
        const int first = m_runDone.first().ordinal;
        QList<WeekCells> weeks;
        for (const RunClass& r : m_runDone)
            weeks << stored.classWeek(r.ordinal);
        bool saved = true;
        if (hooks.saveRun) {
            saved = hooks.saveRun(first, weeks);
        } else if (hooks.saveClass) {
            for (int i = 0; i < weeks.size() && saved; ++i)
                saved = hooks.saveClass(m_runDone[i].ordinal, weeks[i]);
        }
        if (saved) {
            stats.classesSaved = int(m_runDone.size());
        } else {
            if (stats.firstFailedOrdinal == 0)
                stats.firstFailedOrdinal = first;
            ok = false;
        }
    }
    m_runDone.clear();
    // What a repair completed ahead of the run's end stays as it was before the run.
    for (auto it = m_ahead.cbegin(); it != m_ahead.cend(); ++it)
        stored.setClassWeek(it.key(), m_runStart.classWeek(it.key()), rules.school->frame.days);
    m_ahead.clear();
    m_runStart = StoredTimetable();
    return ok;
}

bool Scheduler::runClassesOfGrade(int grade)
{
    const SchoolData& s = *rules.school;
    ParseGradeRules(grade);
    const int first = s.firstOrdinalOfGrade(grade);
    for (int k = 0; k < s.classCounts.value(grade); ++k) {
        const int ordinal = first + k;
        m_progress.ordinal = ordinal;
        ++m_progress.index;
        if (auto it = m_ahead.find(ordinal); it != m_ahead.end()) {
            // A repair has already completed it.
            loadClass(ordinal);
            if (!keepGoing(1)) {
                stats.firstFailedOrdinal = ordinal;
                return false;
            }
            pairCells = it->pairs;
            rules.adjacentSubjects = it->adjacentSubjects;
            m_runDone.append(*it);
            m_ahead.erase(it);
            continue;
        }
        if (!scheduleClass(ordinal, true)) {
            stats.firstFailedOrdinal = ordinal;
            return false;
        }
        stored.setClassWeek(ordinal, rules.cells, s.frame.days);
        m_runDone.append({ordinal, m_completedTrial, pairCells, rules.adjacentSubjects});
    }
    return true;
}

bool Scheduler::AutoScheduleGrade(int grade)
{
    IPrompts* prompts = rules.prompts;
    if (prompts && !prompts->YesNo(GradeRunQuestion.arg(rules.school->gradeKeys.value(grade)), RunQuestionCaption,
                                   IPrompts::Icon::Question))
        return false;
    beginRun();
    m_progress.total = rules.school->classCounts.value(grade);
    m_runLast = rules.school->firstOrdinalOfGrade(grade) + m_progress.total - 1;
    return endRun(runClassesOfGrade(grade));
}

bool Scheduler::AutoScheduleAllGrades()
{
    IPrompts* prompts = rules.prompts;
    if (prompts && !prompts->YesNo(AllGradesRunQuestion, RunQuestionCaption, IPrompts::Icon::Question))
        return false;
    beginRun();
    for (int g = 0; g < rules.school->gradeCount(); ++g)
        m_progress.total += rules.school->classCounts.value(g);
    m_runLast = rules.school->classCount();
    bool ok = true;
    for (int g = 0; g < rules.school->gradeCount() && ok; ++g)
        ok = runClassesOfGrade(g);
    return endRun(ok);
}

bool Scheduler::endRun(bool ok)
{
    ok = finishRun(ok);
    if (stats.stopped && rules.prompts)
        rules.prompts->Message(RunStoppedMessage, HintCaption, IPrompts::Icon::Information);
    return ok;
}

} // namespace sched
