#include "scheduling/core/ScopeSearch.h"

#include <algorithm>

// The moves the search prices: a swap of two cells of a class, the same swap carried through the
// classes whose teachers meet in those cells, and a double period moved as a whole.
namespace sched {

void ScopeSearch::swapMove(int cls, int c1, int c2, Move& move) const
{
    const RunClass& k = m_classes[size_t(cls)];
    if (k.at[size_t(c1)] >= 0)
        move.push_back({k.at[size_t(c1)], c2});
    if (k.at[size_t(c2)] >= 0)
        move.push_back({k.at[size_t(c2)], c1});
}

// The swap of cells c1 and c2 in class cls and in every run class that a teacher of a swapped
// lesson also teaches in c1 or c2, and so on: FALSE when the chain reaches a lesson that may not
// move, or no other class.
bool ScopeSearch::chainMove(int cls, int c1, int c2, Move& move)
{
    m_chain.clear();
    m_chain.push_back(cls);
    m_inChain[size_t(cls)] = 1;
    bool ok = true;
    for (size_t i = 0; i < m_chain.size() && ok; ++i) {
        const RunClass& k = m_classes[size_t(m_chain[i])];
        for (int c : {c1, c2}) {
            const int x = k.at[size_t(c)];
            if (x < 0)
                continue;
            for (int n : m_lessons[size_t(x)].names)
                for (int cc : {c1, c2})
                    for (int y : m_occLessons[size_t(n * m_N + cc)]) {
                        const Lesson& ly = m_lessons[size_t(y)];
                        if (y == x || (ly.cls >= 0 && m_inChain[size_t(ly.cls)]))
                            continue;
                        if (ly.cls < 0 || !ly.movable || ly.partner >= 0) {
                            ok = false;
                            continue;
                        }
                        const RunClass& ky = m_classes[size_t(ly.cls)];
                        const int other = ky.at[size_t(cc == c1 ? c2 : c1)];
                        if (!ky.movable[size_t(c1)] || !ky.movable[size_t(c2)]
                            || (other >= 0 && m_lessons[size_t(other)].partner >= 0)) {
                            ok = false;
                            continue;
                        }
                        m_inChain[size_t(ly.cls)] = 1;
                        m_chain.push_back(ly.cls);
                    }
        }
    }
    for (int c : m_chain)
        m_inChain[size_t(c)] = 0;
    if (!ok || m_chain.size() < 2)
        return false;
    for (int c : m_chain)
        swapMove(c, c1, c2, move);
    return true;
}

bool ScopeSearch::pairFits(int lesson, int upperCell) const
{
    const Lesson& a = m_lessons[size_t(lesson)];
    const RunClass& k = m_classes[size_t(a.cls)];
    if (upperCell == std::min(a.cell, m_lessons[size_t(a.partner)].cell))
        return false;
    for (int c : {upperCell, upperCell + m_D}) {
        if (c >= m_N || !k.movable[size_t(c)])
            return false;
        const int l = k.at[size_t(c)];
        if (l >= 0 && l != lesson && l != a.partner && m_lessons[size_t(l)].partner >= 0)
            return false;
    }
    return true;
}

// The double period of lesson to the periods from upperCell on; the lessons there take the
// cells it leaves.
bool ScopeSearch::pairMove(int lesson, int upperCell, Move& move) const
{
    const Lesson& a = m_lessons[size_t(lesson)];
    const Lesson& b = m_lessons[size_t(a.partner)];
    const RunClass& k = m_classes[size_t(a.cls)];
    const int top = std::min(a.cell, b.cell);
    if (!pairFits(lesson, upperCell))
        return false;
    const int source[2] = {top, top + m_D}, target[2] = {upperCell, upperCell + m_D};
    auto in = [](const int* cells, int c) { return cells[0] == c || cells[1] == c; };
    std::vector<int> freed;
    for (int c : source)
        if (!in(target, c))
            freed.push_back(c);
    size_t next = 0;
    for (int c : target)
        if (!in(source, c)) {
            const int l = k.at[size_t(c)];
            if (l >= 0)
                move.push_back({l, freed[next]});
            ++next;
        }
    move.push_back({a.cell == top ? lesson : a.partner, upperCell});
    move.push_back({a.cell == top ? a.partner : lesson, upperCell + m_D});
    return true;
}

} // namespace sched
