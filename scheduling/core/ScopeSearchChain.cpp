#include "scheduling/core/ScopeSearch.h"

#include <algorithm>

namespace sched {

// The lesson takes one of the cells where its swap cost least, the lesson there moves on to
// the best cell of its class for it, and so on for up to EjectDepth lessons; the last takes the
// cell the first left. TRUE, with the chain in m_move, when one lowers the cost.
bool ScopeSearch::ejectionChain(int lesson, int& delta)
{
    const Lesson& l = m_lessons[size_t(lesson)];
    const RunClass& k = m_classes[size_t(l.cls)];
    const int c1 = l.cell;
    std::vector<int> firsts;
    for (int c = 0; c < m_N; ++c)
        if (m_swapDelta[size_t(c)] < (1 << 30) && k.at[size_t(c)] >= 0)
            firsts.push_back(c);
    const size_t width = std::min(firsts.size(), size_t(EjectWidth));
    std::partial_sort(firsts.begin(), firsts.begin() + std::ptrdiff_t(width), firsts.end(),
                      [&](int a, int b) { return m_swapDelta[size_t(a)] < m_swapDelta[size_t(b)]; });
    firsts.resize(width);
    int bestDelta = 0;
    Move bestMove;
    std::vector<int> cells;
    auto rotation = [&](Move& move) {
        move.clear();
        for (size_t i = 0; i < cells.size(); ++i) {
            const int x = k.at[size_t(cells[i])];
            if (x >= 0)
                move.push_back({x, cells[(i + 1) % cells.size()]});
        }
    };
    for (int c2 : firsts) {
        cells.assign({c1, c2});
        for (int depth = 3; depth <= EjectDepth; ++depth) {
            int stepBest = 1 << 30, stepCell = -1;
            for (int c = 0; c < m_N; ++c) {
                if (!k.movable[size_t(c)] || std::find(cells.begin(), cells.end(), c) != cells.end())
                    continue;
                const int x = k.at[size_t(c)];
                if (x >= 0 && m_lessons[size_t(x)].partner >= 0)
                    continue;
                cells.push_back(c);
                rotation(m_probeMove);
                cells.pop_back();
                const int d = moveDelta(m_probeMove);
                if (d < bestDelta) {
                    bestDelta = d;
                    bestMove = m_probeMove;
                }
                // An empty cell ends a chain: nothing is displaced to move on.
                if (x >= 0 && d < stepBest) {
                    stepBest = d;
                    stepCell = c;
                }
            }
            if (stepCell < 0)
                break;
            cells.push_back(stepCell);
        }
    }
    if (bestDelta >= 0)
        return false;
    m_move = bestMove;
    delta = bestDelta;
    return true;
}

} // namespace sched
