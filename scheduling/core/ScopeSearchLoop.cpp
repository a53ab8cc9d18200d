/*
 * The local search that drives a built week toward zero cost. Search takes a random lesson from
 * the candidate list, using conflicted to check that it still breaks a rule. It prices swap, chain
 * and double-period moves for that lesson and applies the best one; on a walk step it applies a
 * random non-chain move instead. After each move, tabu entries stop the moved lessons from going
 * back to the cells they left for 5 to 14 iterations, and touch re-queues every lesson that may
 * have gained a conflict. m_cost is kept by adding move deltas. A stall restores the best week and
 * forces a few random steps.
 */
#include "scheduling/core/ScopeSearch.h"

#include "platform/core/Random.h"

#include <algorithm>

// The search loop: a conflicted lesson at a time, the best of its moves (or a random one now
// and then), a tabu list against going straight back, and the lessons a move may have put in
// conflict.
namespace sched {

// Only movable lessons of a run class can be conflicted. The checks stop at the first hit: its own
// cell cost, the subject's simultaneous cost, a teacher booked more than once in the cell, a
// same-day rule of one of its teachers, or its class-subject rule.
bool ScopeSearch::conflicted(int lesson) const
{
    const Lesson& l = m_lessons[size_t(lesson)];
    if (!l.movable || l.cls < 0)
        return false;
    if (unaryCost(l, l.cell) > 0 || simCost(l.subject, l.cell) > 0)
        return true;
    for (int n : l.names)
        if (m_occ[size_t(n * m_N + l.cell)] > 1)
            return true;
    // Days are 1-based here. With m_D = 5, cell 7 gives 7 % 5 + 1 = day 3.
    const int d = l.cell % m_D + 1;
    for (int n : l.sameDayNames)
        if (sameDayCost(n, d) > 0)
            return true;
    return classSubjectCost(m_classes[size_t(l.cls)], l.subject) > 0;
}

// After a move: every lesson that shares a rule term with its cells may now be in conflict.
void ScopeSearch::touch(const Move& move)
{
    // m_inCandidates keeps each lesson in m_candidates at most once; a negative value is an empty
    // cell.
    auto add = [&](int l) {
        if (l >= 0 && !m_inCandidates[size_t(l)] && m_lessons[size_t(l)].movable) {
            m_inCandidates[size_t(l)] = 1;
            m_candidates.push_back(l);
        }
    };
    // m_undo pairs each lesson the last apply moved with the cell it came from; x.cell is already
    // its new cell.
    for (const auto& [l, from] : m_undo) {
        const Lesson& x = m_lessons[size_t(l)];
        // A moved lesson's whole class is queued once per call; m_inChain is reset for the move's
        // classes at the end.
        if (!m_inChain[size_t(x.cls)]) {
            m_inChain[size_t(x.cls)] = 1;
            for (int c = 0; c < m_N; ++c)
                add(m_classes[size_t(x.cls)].at[size_t(c)]);
        }
        // Lessons of every class at the old and new cells may share a teacher or subject term
        // there.
        for (const RunClass& k : m_classes) {
            add(k.at[size_t(from)]);
            add(k.at[size_t(x.cell)]);
        }
        // A same-day teacher's other lessons on either day share his term.
        for (int n : x.sameDayNames)
            for (int d : {from % m_D, x.cell % m_D})
                for (int p = 0; p < m_P; ++p)
                    for (int y : m_occLessons[size_t(n * m_N + p * m_D + d)])
                        add(y);
    }
    for (const auto& [l, to] : move)
        m_inChain[size_t(m_lessons[size_t(l)].cls)] = 0;
}

// Gives 0 before build and every class when the cost is zero. Otherwise a class is marked broken
// at its first conflicted lesson, and the unmarked ones are counted: with 4 classes and conflicts
// in classes 1 and 3, the result is 2.
int ScopeSearch::ClassesWithoutConflict() const
{
    if (!m_built)
        return 0;
    if (m_cost == 0)
        return int(m_classes.size());
    std::vector<char> broken(m_classes.size(), 0);
    for (int l = 0; l < int(m_lessons.size()); ++l) {
        const int cls = m_lessons[size_t(l)].cls;
        if (cls >= 0 && !broken[size_t(cls)] && conflicted(l))
            broken[size_t(cls)] = 1;
    }
    return int(std::count(broken.begin(), broken.end(), 0));
}

// Runs at most iterations moves and returns true once the cost reaches zero; it builds the week on
// first use and gives up at once on an infeasible build.
bool ScopeSearch::Search(int iterations, CRandom& random)
{
    if (!m_built)
        build(random);
    if (m_infeasible)
        return false;
    if (m_cost == 0)
        return true;
    collectCandidates();
    // The starting week becomes the best if none is stored yet or it beats the stored one.
    if (m_bestCells.empty() || m_cost < m_bestCost)
        keepBest();
    struct Candidate {
        int target, kind, mover;
    };
    std::vector<Candidate> best;
    m_movesAllowed = iterations;
    for (int it = 0; it < iterations && m_cost > 0; ++it) {
        m_movesDone = it;
        // The keep-going callback is polled only once every KeepGoingMoves iterations; a false
        // answer abandons the run.
        if (m_keepGoing && it % KeepGoingMoves == KeepGoingMoves - 1 && !m_keepGoing())
            return false;
        ++m_iteration;
        // m_iteration keeps counting across calls, so tabu expiries and the stall measure carry
        // over.
        if (m_cost < m_bestCost) {
            keepBest();
        } else if (m_iteration - m_bestIteration > StallMoves) {
            // Stalled: back to the best week seen, shaken by a few random moves.
            restoreBest();
            m_walkLeft = PerturbMoves;
        }
        int lesson = -1;
        // A picked lesson that is no longer conflicted is dropped by overwriting it with the last
        // entry, since the list's order does not matter.
        while (!m_candidates.empty()) {
            const size_t i = size_t(random.Below(int(m_candidates.size())));
            const int l = m_candidates[i];
            if (conflicted(l)) {
                lesson = l;
                break;
            }
            m_inCandidates[size_t(l)] = 0;
            m_candidates[i] = m_candidates.back();
            m_candidates.pop_back();
        }
        // With no candidate left, the full cost is recomputed to decide whether the week is really
        // clean.
        if (lesson < 0) {
            m_cost = fullCost();
            return m_cost == 0;
        }
        const Lesson& l = m_lessons[size_t(lesson)];
        const int cls = l.cls;
        const int c1 = l.cell;
        const RunClass& k = m_classes[size_t(cls)];
        m_movingOrdinal = k.setup.ordinal;
        // A walk step is forced for PerturbMoves iterations after a restore; otherwise it happens
        // for 3 of the 100 draws of Below(100).
        const bool walk = m_walkLeft > 0 || random.Below(100) < 3;
        if (m_walkLeft > 0)
            --m_walkLeft;
        // The 1 << 30 sentinel is above any real delta, so the first priced move always becomes
        // the best.
        int bestDelta = 1 << 30;
        best.clear();
        // A candidate: the target cell; 0 swap, 1 chain, 2 double period; the lesson that moves
        // there (for a double period, one of its two).
        auto build = [&](int target, int kind, int mover) {
            m_move.clear();
            if (kind == 0) {
                swapMove(cls, c1, target, m_move);
                return true;
            }
            return kind == 1 ? chainMove(cls, c1, target, m_move) : pairMove(mover, target, m_move);
        };
        // In a walk, non-tabu swaps and pair moves are collected without pricing. Otherwise every
        // move is priced, a tabu move is kept only if it brings the cost to zero, and all moves
        // tied at the lowest delta are kept.
        auto consider = [&](int target, int kind, int mover, bool tabu) {
            if (walk) {
                if (!tabu && kind != 1)
                    best.push_back({target, kind, mover});
                return;
            }
            if (!build(target, kind, mover))
                return;
            const int delta = moveDelta(m_move);
            // Plain swap deltas are kept per target cell; cells not priced this iteration keep the
            // 1 << 30 set below.
            if (kind == 0)
                m_swapDelta[size_t(target)] = delta;
            if (tabu && m_cost + delta > 0)
                return;
            if (delta < bestDelta) {
                bestDelta = delta;
                best.clear();
            }
            if (delta == bestDelta)
                best.push_back({target, kind, mover});
        };
        auto considerPair = [&](int mover, bool coverOnly) {
            // top is the upper cell of the double period, whose lower half is top + m_D.
            const int top = std::min(m_lessons[size_t(mover)].cell, m_lessons[size_t(m_lessons[size_t(mover)].partner)].cell);
            for (int u : m_pairUppers)
                for (int d = 1; d <= m_D && u >= 1 && u < m_P; ++d) {
                    // For upper period u and day d, t is (u - 1) * m_D + d - 1: with m_D = 5, u =
                    // 2 and d = 3, t = 7 and the lower half is 12. u < m_P keeps the lower half
                    // inside the week. coverOnly admits only targets that cover c1.
                    const int t = (u - 1) * m_D + d - 1;
                    if ((!coverOnly || t == c1 || t + m_D == c1) && t != top && pairFits(mover, t))
                        consider(t, 2, mover, m_tabu[size_t(mover) * size_t(m_N) + size_t(t)] > m_iteration);
                }
        };
        m_swapDelta.assign(size_t(m_N), 1 << 30);
        if (l.partner >= 0) {
            considerPair(lesson, false);
        } else {
            for (int c2 = 0; c2 < m_N; ++c2) {
                if (c2 == c1 || !k.movable[size_t(c2)])
                    continue;
                const int b = k.at[size_t(c2)];
                // Each double period of the class is tried once, from its upper half.
                if (b >= 0 && m_lessons[size_t(b)].partner >= 0) {
                    // A double period of the class may move onto this lesson's cell instead.
                    if (m_lessons[size_t(b)].cell < m_lessons[size_t(m_lessons[size_t(b)].partner)].cell)
                        considerPair(b, true);
                    continue;
                }
                // Swapping with a lesson of the same text changes nothing.
                if (b >= 0 && m_lessons[size_t(b)].text == l.text)
                    continue;
                // The move is tabu if the lesson is barred from c2 or the occupant of c2 is barred
                // from c1.
                const bool tabu = m_tabu[size_t(lesson) * size_t(m_N) + size_t(c2)] > m_iteration
                                  || (b >= 0 && m_tabu[size_t(b) * size_t(m_N) + size_t(c1)] > m_iteration);
                consider(c2, 0, lesson, tabu);
                consider(c2, 1, lesson, tabu);
            }
        }
        // No move improves: an ejection chain may.
        bool ejected = false;
        // Only a non-walk step of a single lesson with no improving move tries an ejection chain.
        // Its move stays in m_move, which is why build is skipped below for it.
        if (!walk && l.partner < 0 && bestDelta >= 0) {
            int delta = 0;
            ejected = ejectionChain(lesson, delta);
            if (ejected) {
                best.assign(1, {c1, 3, lesson});
                bestDelta = delta;
            }
        }
        if (best.empty())
            continue;
        const Candidate chosen = ejected ? best.front() : best[size_t(random.Below(int(best.size())))];
        if (!ejected)
            build(chosen.target, chosen.kind, chosen.mover);
        // Walk candidates were never priced, so only the chosen move is priced now.
        if (walk)
            bestDelta = moveDelta(m_move);
        const Lesson& mover = m_lessons[size_t(chosen.mover)];
        // top is taken before apply changes the cells: it is the cell the mover, or its pair's
        // upper half, leaves.
        const int top = mover.partner >= 0 ? std::min(mover.cell, m_lessons[size_t(mover.partner)].cell) : mover.cell;
        apply(m_move);
        m_cost += bestDelta;
        // Tenure is 5 to 14 iterations; the mover and its partner are barred from top, and every
        // other moved lesson from the cell it left.
        const int tenure = 5 + random.Below(10);
        m_tabu[size_t(chosen.mover) * size_t(m_N) + size_t(top)] = m_iteration + tenure;
        if (mover.partner >= 0)
            m_tabu[size_t(mover.partner) * size_t(m_N) + size_t(top)] = m_iteration + tenure;
        for (const auto& [x, from] : m_undo)
            if (x != chosen.mover && x != mover.partner)
                m_tabu[size_t(x) * size_t(m_N) + size_t(from)] = m_iteration + tenure;
        touch(m_move);
    }
    return m_cost == 0;
}

} // namespace sched
