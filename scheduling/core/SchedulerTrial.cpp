/*
 * Fills one class's week from its plan in two steps. First the wished double periods go into two
 * adjacent empty cells drawn at random; then the remaining plan items go in one at a time, in the
 * order itemOrder gives. Each placement passes rules.CheckPlacement, except the unchecked writes
 * of a pair's cells. An item that finds no cell displaces a lesson through KickOutAt, which
 * records that cell in contextRow and contextCol so the next kick-out passes it by. rules.cells,
 * pairCells and the random source are shared by all these steps.
 */
#include "scheduling/core/Scheduler.h"

#include "platform/core/Random.h"
#include "scheduling/core/SchedulingTexts.h"
#include "school/formats/AssignmentItem.h"
#include "school/formats/CellDescriptor.h"
#include "school/formats/GradeRuleText.h"

#include <algorithm>
#include <numeric>

// The steps of one class trial: the double periods at random pairs of free cells, then every
// other item at random or first-fit, displacing a lesson when an item finds no free cell.
namespace sched {

using namespace SchedulingTexts;

// Only the missing pairs are tried: 3 wished with 1 already in the week means 2 more. One pair
// that cannot be placed fails the whole step.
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

// Maps a draw r from 0 to P-1 to the upper period u of a pair, or to 0 for none. With a noon
// break, 4 morning periods and P = 7, draws 0 to 2 give 1 to 3, draw 3 gives 0, and draws 4 to 6
// stand. Without a noon break each draw moves up one and the last gives 0, so u + 1 never passes
// P.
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

// Needs the subject's first remaining plan line with at least two lessons left. Each pass draws up
// to DoublePeriodDraws times until some day has u and u + 1 both empty. A pass with no such draw
// ends the search with false, while a pair the rules refuse moves on to the next pass.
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
        // A true CheckOncePerDay for the day, or a refusal of the later period u + 1 on its own,
        // skips the pass.
        if (rules.CheckOncePerDay(day, subject) || rules.CheckPlacement(u + 1, day, descriptor) != Hint::Allowed)
            continue;
        // The second cell is tested with the first in place, so the pair is judged as a whole.
        PutItemUnchecked(u + 1, day, item);
        // Raised only around this one check and lowered at once, after CheckOncePerDay has already
        // been passed for this day above.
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

// Putting in the content a cell already holds empties the cell and still returns true.
bool Scheduler::tryPlaceDescriptor(int period, int day, QString text)
{
    if (rules.CheckPlacement(period, day, text) != Hint::Allowed)
        return false;
    if (rules.cells[period][day] == text)
        text.clear();
    rules.cells[period][day] = text;
    return true;
}

// Steps day by day through a period, then on to the next period, starting just after (period,
// day). It leaves the empty cell it stops at in the arguments, so the next call resumes past it.
// Starting from period 1, day 0, it tests (1,1) first.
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

// Refuses the cell the last kick-out used, cells outside the frame, cells that are not
// displaceable, text containing '^', and a lesson of the item's own subject.
bool Scheduler::swapCandidate(int row, int col, const QString& item) const
{
    if (row == contextRow && col == contextCol)
        return false;
    int p = 0, d = 0;
    rules.school->frame.gridToPeriodDay(row, col, p, d);
    if (p < 1 || p > rules.school->frame.periods() || d < 1 || d > rules.school->frame.days)
        return false;
    if (!displaceable(p, d))
        return false;
    const QString& c = rules.cells[p][d];
    if (c.contains(QLatin1Char('^')))
        return false;
    return PlacementRules::CellSubject(c) != PlacementRules::CellSubject(item);
}

// Columns are drawn from 3 to days + 2, the same span the backward scan walks. The noon row is
// redrawn unless it is the only period.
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

// Walks rows upward from the bottom and columns right to left; a random c of 1 starts one row and
// one column further in. With 5 days, 7 periods and c = 0, it tests row 7 at columns 6 to 3, then
// each lower row at columns 7 to 3, skipping the noon row. It fails once the row drops below 1.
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
    // The order from orderItems is reused only while plan still shares its data with the copy
    // taken then. Under Qt's implicit sharing any change to plan detaches it, and the plain order
    // 0, 1, 2 and so on is used instead.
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
        // Free cells are the class's empty cells that are not forbidden to the teacher and not
        // taken in another class by any of the lesson's teacher names.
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
        // 10 free cells for 4 lessons give a slack of 6, and 5 for 4 give 1, so the second item
        // goes first. Equal slacks keep plan order, and items with nothing left stay at 0.
        slack[size_t(i)] = free - left[size_t(i)];
    }
    std::stable_sort(m_itemOrder.begin(), m_itemOrder.end(),
                     [&](int a, int b) { return slack[size_t(a)] < slack[size_t(b)]; });
}

// Stops when no item is left, after StepLimit steps, or when a kick-out fails, and reports no
// result, so an unfinished week stays as it is. The subjects of the first two plan items take the
// random path; all others go first-fit.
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
        // First-fit covers every day of period 1 before period 2, so a main subject goes first-fit
        // while period 1 still has a gap.
        if (randomPath && mainSubjects.contains(subject) && FirstPeriodHasGap())
            randomPath = false;
        if (randomPath) {
            // RandomDrawLimit caps the draws over the whole trial, not per item. A draw that lands
            // on a '^' cell, or on a cell that cannot be displaced, is spent all the same.
            if (draws < RandomDrawLimit) {
                const int period = random.Below(randomPeriodBound()) + 1;
                const int day = random.Below(s.frame.days) + 1;
                ++draws;
                ++stats.randomDraws;
                if (rules.cells[period][day].contains(QLatin1Char('^')) || !displaceable(period, day))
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
        // state runs 1 to 8 and then 0. The first four kick-outs scan backward, the next four draw
        // at random, the ninth scans again, and the cycle repeats.
        state = state >= 8 ? 0 : state + 1;
        const bool ok = state >= 5 ? FindSwapCellRandom(item) : FindSwapCellBackward(item);
        if (!ok)
            return;
    }
}

} // namespace sched
