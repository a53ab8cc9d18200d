/*
 * Keeps the rule counts current as lessons go in and out, and prices them. place adds or removes
 * one lesson from every count it feeds: its class's cell and per-subject tables, teacher and
 * subject occupancy per cell, and the same-day tallies. Each rule is a term keyed by its type and
 * two ids, and fullCost sums them all. moveDelta prices only the terms a move touches, before and
 * after applying it, then undoes it. apply records in m_undo where each lesson stood, so applying
 * m_undo reverses it.
 */
#include "scheduling/core/ScopeSearch.h"

#include <algorithm>

// The cost model: the rules counted from the search's indexes, the lessons put in and taken
// out of them, and the change of cost that a move brings, worked out on the terms it touches.
namespace sched {

namespace {

// The term type fills the top byte of a key, and each id is read back from 28 bits below it.
enum Term : uint64_t { Clash = 1, Simultaneous = 2, ClassSubject = 3, SameDay = 4 };

// Equal terms give equal keys, which lets moveDelta drop duplicates by sorting.
uint64_t Key(Term t, int a, int b)
{
    return (uint64_t(t) << 56) | (uint64_t(uint32_t(a)) << 28) | uint64_t(uint32_t(b));
}

} // namespace

// sign is +1 to put a lesson into a cell and -1 to take it out.
void ScopeSearch::place(int lesson, int cell, int sign)
{
    // The sizes and indexes are read once: the counts written below could otherwise alias them.
    Lesson& l = m_lessons[size_t(lesson)];
    const int D = m_D, N = m_N, s = l.subject;
    // With 5 days, cell 12 is period 3, day 3, and it counts as morning when period 3 is within
    // frame.morning.
    const int d = cell % D + 1;
    const int p = cell / D + 1;
    const bool morning = p <= m_school.frame.morning;
    const bool movable = l.movable;
    const size_t dayAt = size_t(s * (D + 1) + d), halfAt = size_t(s * 2 + (morning ? 0 : 1)),
                 periodAt = size_t(s * (m_P + 1) + p);
    bool strict = false;
    if (l.cls >= 0) {
        RunClass& k = m_classes[size_t(l.cls)];
        // Removing clears the cell whatever it held, so a move must take all its lessons out
        // before putting any back, as apply does.
        k.at[size_t(cell)] = sign > 0 ? lesson : -1;
        k.dayCount[dayAt] += sign;
        k.halfCount[halfAt] += sign;
        k.periodCount[periodAt] += sign;
        if (movable) {
            k.dayMovable[dayAt] += sign;
            k.halfMovable[halfAt] += sign;
            k.periodMovable[periodAt] += sign;
        }
        if (l.partner >= 0)
            k.pairCount[dayAt] += sign;
        strict = movable && k.setup.strict;
    }
    // Only adding updates cell, so after a removal it still names where the lesson stood;
    // SetStrict relies on this to put each lesson back.
    if (sign > 0)
        l.cell = cell;
    int* occ = m_occ.data();
    int* occFixed = m_occFixed.data();
    for (int n : l.names) {
        const size_t at = size_t(n * N + cell);
        std::vector<int>& here = m_occLessons[at];
        if (sign > 0) {
            here.push_back(lesson);
        } else {
            // Removal swaps with the last entry and pops, so the order within a cell's list is not
            // kept.
            auto it = std::find(here.begin(), here.end(), lesson);
            if (it != here.end()) {
                *it = here.back();
                here.pop_back();
            }
        }
        occ[at] += sign;
        // Immovable lessons are also counted in the fixed tables, which clashCost and simCost take
        // as the tolerated baseline.
        if (!movable)
            occFixed[at] += sign;
    }
    m_subjOcc[size_t(s * N + cell)] += sign;
    if (!movable)
        m_subjOccFixed[size_t(s * N + cell)] += sign;
    if (l.sameDayNames.empty())
        return;
    int* sd = (morning ? m_sdMorning : m_sdLater).data();
    int* sdStrict = (morning ? m_sdStrictMorning : m_sdStrictLater).data();
    for (int n : l.sameDayNames) {
        sd[size_t(n * (D + 1) + d)] += sign;
        // Only movable lessons of strict classes feed the strict tallies that sameDayCost charges.
        if (strict)
            sdStrict[size_t(n * (D + 1) + d)] += sign;
    }
}

// Before build only the flag changes. After build the flag steers the strict tallies inside place,
// so every lesson of the class is taken out under the old flag and put back under the new one.
void ScopeSearch::SetStrict(int ordinal, bool strict)
{
    const int ci = m_classOfOrdinal.value(ordinal, -1);
    if (ci < 0)
        return;
    RunClass& k = m_classes[size_t(ci)];
    if (!m_built) {
        k.setup.strict = strict;
        return;
    }
    if (k.setup.strict == strict)
        return;
    std::vector<int> lessons;
    for (int cell = 0; cell < m_N; ++cell)
        if (k.at[size_t(cell)] >= 0)
            lessons.push_back(k.at[size_t(cell)]);
    for (int l : lessons)
        place(l, m_lessons[size_t(l)].cell, -1);
    k.setup.strict = strict;
    for (int l : lessons)
        place(l, m_lessons[size_t(l)].cell, 1);
    m_cost = fullCost();
}

// A teacher may hold one lesson in a cell, or as many as are fixed there. Three lessons with one
// fixed cost 2; with two fixed they cost 1.
int ScopeSearch::clashCost(int name, int cell) const
{
    const int occ = m_occ[size_t(name * m_N + cell)];
    return std::max(0, occ - std::max(1, m_occFixed[size_t(name * m_N + cell)]));
}

// Lessons of a subject in one cell beyond its limit cost 1 each, with the limit raised to the
// fixed count: limit 2, 4 lessons, 3 fixed cost 1.
int ScopeSearch::simCost(int s, int cell) const
{
    const int limit = m_limit[size_t(s)];
    if (limit <= 0)
        return 0;
    return std::max(0, m_subjOcc[size_t(s * m_N + cell)] - std::max(limit, m_subjOccFixed[size_t(s * m_N + cell)]));
}

// A day conflicts only when the teacher teaches both in the morning and later. It then costs his
// strict lessons of both halves: 1 morning and 2 later, all strict, cost 3.
int ScopeSearch::sameDayCost(int name, int day) const
{
    const size_t i = size_t(name * (m_D + 1) + day);
    if (m_sdMorning[i] == 0 || m_sdLater[i] == 0)
        return 0;
    return m_sdStrictMorning[i] + m_sdStrictLater[i];
}

// The rules of a subject within a class. Only what a lesson that may move takes part in counts:
// the placement test judges the lessons the run placed, not the rows from before it.
int ScopeSearch::classSubjectCost(const RunClass& k, int s) const
{
    const int* day = &k.dayCount[size_t(s * (m_D + 1))];
    const int* dayMovable = &k.dayMovable[size_t(s * (m_D + 1))];
    const int* pair = &k.pairCount[size_t(s * (m_D + 1))];
    const int morning = k.halfCount[size_t(s * 2)], later = k.halfCount[size_t(s * 2 + 1)];
    // The terms are summed in one pass over the days: a second day of the subject costs only
    // while some day has none of it, which is known at the end of the pass.
    const bool adjacent = k.setup.strict && k.adjacent[size_t(s)];
    int cost = 0, seconds = 0;
    bool zeroDay = false;
    for (int d = 1; d <= m_D; ++d) {
        const int n = day[d];
        zeroDay = zeroDay || n == 0;
        // Two consecutive days both holding the subject cost 1 when either day has a movable
        // lesson of it.
        if (adjacent && d < m_D && n > 0 && day[d + 1] > 0 && (dayMovable[d] > 0 || dayMovable[d + 1] > 0))
            ++cost;
        if (dayMovable[d] == 0)
            continue;
        if (pair[d] > 0) {
            // Nothing more of the subject on the day of its double period.
            cost += n - pair[d];
            continue;
        }
        // Otherwise lessons beyond two on a day cost the excess. A day with exactly two costs 1
        // only if some day has none: days 2, 2, 0 cost 2, while days 2, 1, 1 cost 0.
        cost += std::max(0, n - 2);
        seconds += n == 2 ? 1 : 0;
    }
    if (zeroDay)
        cost += seconds;
    const int lm = k.morningLimit[size_t(s)], la = k.afternoonLimit[size_t(s)];
    // A half-day limit counts only when that half holds a movable lesson of the subject.
    if (lm >= 0 && k.halfMovable[size_t(s * 2)] > 0)
        cost += std::max(0, morning - lm);
    if (la >= 0 && k.halfMovable[size_t(s * 2 + 1)] > 0)
        cost += std::max(0, later - la);
    // Four lessons in one period of the week need four of the subject.
    if (k.setup.strict && morning + later > 3) {
        const int* per = &k.periodCount[size_t(s * (m_P + 1))];
        const int* perMovable = &k.periodMovable[size_t(s * (m_P + 1))];
        for (int p = 1; p <= m_P; ++p)
            if (perMovable[p] > 0)
                cost += std::max(0, per[p] - 3);
    }
    return cost;
}

// A movable run lesson costs 1 if its subject is forbidden in the cell for its class, plus 1 per
// teacher blocked there.
int ScopeSearch::unaryCost(const Lesson& l, int cell) const
{
    if (!l.movable || l.cls < 0)
        return 0;
    int cost = m_classes[size_t(l.cls)].forbidden[size_t(l.subject * m_N + cell)];
    for (int n : l.names)
        cost += m_blocked[size_t(n * m_N + cell)];
    return cost;
}

// An unknown term type costs 0.
int ScopeSearch::termCost(uint64_t key) const
{
    const int a = int((key >> 28) & 0xfffffff), b = int(key & 0xfffffff);
    switch (Term(key >> 56)) {
    case Clash:
        return clashCost(a, b);
    case Simultaneous:
        return simCost(a, b);
    case ClassSubject:
        return classSubjectCost(m_classes[size_t(a)], b);
    case SameDay:
        return sameDayCost(a, b);
    }
    return 0;
}

// moveDelta must key exactly these terms for the ids a move touches, or its deltas drift from this
// total.
int ScopeSearch::fullCost() const
{
    int cost = 0;
    const int T = int(m_names.size()), S = int(m_subjects.size());
    for (int n = 0; n < T; ++n)
        for (int c = 0; c < m_N; ++c)
            cost += clashCost(n, c);
    for (int s = 0; s < S; ++s)
        for (int c = 0; c < m_N; ++c)
            cost += simCost(s, c);
    for (const RunClass& k : m_classes)
        for (int s = 0; s < S; ++s)
            cost += classSubjectCost(k, s);
    for (int n = 0; n < T; ++n)
        if (m_sameDay[size_t(n)])
            for (int d = 1; d <= m_D; ++d)
                cost += sameDayCost(n, d);
    for (const Lesson& l : m_lessons)
        cost += unaryCost(l, l.cell);
    return cost;
}

int ScopeSearch::moveDelta(const Move& move)
{
    m_keys.clear();
    // Keys are taken at both the old and the new cell of each lesson, and duplicates are dropped
    // so a term shared by two lessons is priced once.
    for (const auto& [l, to] : move) {
        const Lesson& x = m_lessons[size_t(l)];
        for (int c : {x.cell, to}) {
            for (int n : x.names)
                m_keys.push_back(Key(Clash, n, c));
            for (int n : x.sameDayNames)
                m_keys.push_back(Key(SameDay, n, c % m_D + 1));
            m_keys.push_back(Key(Simultaneous, x.subject, c));
        }
        m_keys.push_back(Key(ClassSubject, x.cls, x.subject));
    }
    std::sort(m_keys.begin(), m_keys.end());
    m_keys.erase(std::unique(m_keys.begin(), m_keys.end()), m_keys.end());
    int before = 0;
    for (uint64_t key : m_keys)
        before += termCost(key);
    // Unary costs are not keyed, so they are added per moved lesson, at the old cell before and at
    // the target after.
    for (const auto& [l, to] : move)
        before += unaryCost(m_lessons[size_t(l)], m_lessons[size_t(l)].cell);
    apply(move);
    // apply refills m_undo, so the undo list is swapped into m_probe before the second apply reads
    // it; all tables end as they were.
    m_probe.swap(m_undo);
    int after = 0;
    for (uint64_t key : m_keys)
        after += termCost(key);
    for (const auto& [l, to] : move)
        after += unaryCost(m_lessons[size_t(l)], to);
    apply(m_probe);
    return after - before;
}

void ScopeSearch::apply(const Move& move)
{
    m_undo.clear();
    // Each lesson's cell is recorded before any is removed, and all are removed before any is
    // placed, so in a swap neither lesson finds its target still held by the other.
    for (const auto& [l, to] : move) {
        m_undo.push_back({l, m_lessons[size_t(l)].cell});
        place(l, m_lessons[size_t(l)].cell, -1);
    }
    for (const auto& [l, to] : move)
        place(l, to, 1);
}

} // namespace sched
