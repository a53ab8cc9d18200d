/*
 * Finds the blocks of equal neighbouring texts that are drawn as one cell. A first pass over
 * allowed rows records horizontal runs and marks their cells in inRun. A second pass down allowed
 * columns builds vertical runs only from unmarked cells, so no cell lands in two spans. Runs never
 * cross the fixed header boundary, and the result is sorted by position.
 */
#include "platform/core/GridMerge.h"

#include <algorithm>

namespace {

bool Allowed(const QList<bool>& flags, int index)
{
    return index >= 0 && index < flags.size() && flags[index];
}

QString CellText(const QList<QStringList>& texts, int row, int col)
{
    const QStringList& line = texts[row];
    return col < line.size() ? line[col] : QString();
}

} // namespace

QList<GridCellSpan> ComputeMergeSpans(const QList<QStringList>& texts, const GridMergeRules& rules)
{
    QList<GridCellSpan> spans;
    // Modes 1 and 4 turn on both passes; mode 0, or any value outside 1 to 4, yields no spans.
    const bool alongRows = rules.mode == GridMergeFree || rules.mode == GridMergeRows || rules.mode == GridMergeBoth;
    const bool downCols = rules.mode == GridMergeFree || rules.mode == GridMergeCols || rules.mode == GridMergeBoth;
    if (!alongRows && !downCols)
        return spans;

    const int rows = int(texts.size());
    int cols = 0;
    for (const QStringList& line : texts)
        cols = std::max(cols, int(line.size()));
    QList<QList<bool>> inRun(rows, QList<bool>(cols, false));

    if (alongRows) {
        for (int r = 0; r < rows; ++r) {
            if (!Allowed(rules.rowFlags, r))
                continue;
            int c = 0;
            while (c < cols) {
                const QString text = CellText(texts, r, c);
                // A run stops where it would cross fixedCols. With fixedCols 1 and a row A, A, A,
                // cell 0 stays alone, and columns 1 and 2 give the span {r, 1, 1, 2}.
                const bool fixed = c < rules.fixedCols;
                int end = c + 1;
                if (!text.isEmpty()) {
                    while (end < cols && (end < rules.fixedCols) == fixed && CellText(texts, r, end) == text)
                        ++end;
                }
                if (end - c >= 2) {
                    spans.append({r, c, 1, end - c});
                    for (int k = c; k < end; ++k)
                        inRun[r][k] = true;
                }
                c = end;
            }
        }
    }

    if (downCols) {
        for (int c = 0; c < cols; ++c) {
            if (!Allowed(rules.colFlags, c))
                continue;
            int r = 0;
            while (r < rows) {
                if (inRun[r][c]) {
                    ++r;
                    continue;
                }
                const QString text = CellText(texts, r, c);
                const bool fixed = r < rules.fixedRows;
                int end = r + 1;
                if (!text.isEmpty()) {
                    // A vertical run also stops at a cell already taken by a row run.
                    while (end < rows && !inRun[end][c] && (end < rules.fixedRows) == fixed
                           && CellText(texts, end, c) == text)
                        ++end;
                }
                if (end - r >= 2)
                    spans.append({r, c, end - r, 1});
                r = end;
            }
        }
    }

    // Row spans come out in row order and column spans in column order, so one sort puts them all
    // by row, then column.
    std::sort(spans.begin(), spans.end(), [](const GridCellSpan& a, const GridCellSpan& b) {
        return a.row != b.row ? a.row < b.row : a.col < b.col;
    });
    return spans;
}
