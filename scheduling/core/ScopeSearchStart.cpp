#include "scheduling/core/ScopeSearch.h"

#include "platform/core/Random.h"

// Where the search starts and where it starts again: the lessons still to place, put in
// greedily, and the best week seen, to which a stalled search goes back.
namespace sched {

// What placing a lesson at a cell breaks as the week stands: its forbidden cells, its teachers'
// lessons there, a full subject limit and the subject already on that day.
int ScopeSearch::placingCost(const Lesson& l, int cell) const
{
    int cost = unaryCost(l, cell);
    for (int n : l.names)
        cost += m_occ[size_t(n * m_N + cell)];
    const int limit = m_limit[size_t(l.subject)];
    if (limit > 0 && m_subjOcc[size_t(l.subject * m_N + cell)] >= limit)
        ++cost;
    return cost + m_classes[size_t(l.cls)].dayCount[size_t(l.subject * (m_D + 1) + cell % m_D + 1)];
}

// The lessons to place, class by class, the one with the fewest cells where it breaks nothing
// first, each to the free cell where it breaks the least; a fair start for the search.
void ScopeSearch::placeGreedily(const std::vector<int>& lessons, std::vector<std::vector<int>>& freeOf,
                                CRandom& random)
{
    std::vector<std::vector<int>> byClass(m_classes.size());
    for (int l : lessons)
        byClass[size_t(m_lessons[size_t(l)].cls)].push_back(l);
    for (size_t ci = 0; ci < m_classes.size(); ++ci) {
        std::vector<int>& todo = byClass[ci];
        std::vector<int>& cells = freeOf[ci];
        while (!todo.empty() && !cells.empty()) {
            size_t pick = 0;
            int fewest = 1 << 30;
            for (size_t i = 0; i < todo.size(); ++i) {
                int good = 0;
                for (int c : cells)
                    good += placingCost(m_lessons[size_t(todo[i])], c) == 0 ? 1 : 0;
                if (good < fewest) {
                    fewest = good;
                    pick = i;
                }
            }
            const Lesson& l = m_lessons[size_t(todo[pick])];
            size_t at = 0;
            int least = 1 << 30, ties = 0;
            for (size_t j = 0; j < cells.size(); ++j) {
                const int cost = placingCost(l, cells[j]);
                if (cost < least) {
                    least = cost;
                    at = j;
                    ties = 1;
                } else if (cost == least && random.Below(++ties) == 0) {
                    at = j;
                }
            }
            place(todo[pick], cells[at], 1);
            cells[at] = cells.back();
            cells.pop_back();
            todo[pick] = todo.back();
            todo.pop_back();
        }
    }
}

void ScopeSearch::collectCandidates()
{
    m_candidates.clear();
    std::fill(m_inCandidates.begin(), m_inCandidates.end(), 0);
    for (int l = 0; l < int(m_lessons.size()); ++l)
        if (conflicted(l)) {
            m_inCandidates[size_t(l)] = 1;
            m_candidates.push_back(l);
        }
}

void ScopeSearch::keepBest()
{
    m_bestCost = m_cost;
    m_bestIteration = m_iteration;
    m_bestCells.resize(m_lessons.size());
    for (size_t l = 0; l < m_lessons.size(); ++l)
        m_bestCells[l] = m_lessons[l].cell;
}

void ScopeSearch::restoreBest()
{
    std::vector<int> moved;
    for (size_t l = 0; l < m_lessons.size(); ++l)
        if (m_lessons[l].cell != m_bestCells[l]) {
            moved.push_back(int(l));
            place(int(l), m_lessons[l].cell, -1);
        }
    for (int l : moved)
        place(l, m_bestCells[size_t(l)], 1);
    m_cost = fullCost();
    m_bestIteration = m_iteration;
    collectCandidates();
}

} // namespace sched
