#pragma once

#include <QList>
#include <QString>
#include <QStringList>

// Which cells of a grid are drawn as one, from equal neighbouring texts and the grid's merge
// settings. The grid keeps every cell underneath; only the drawing joins them.

// Merge modes as the grid's MergeCells value: 0 never, 1 free (along allowed rows and down
// allowed columns), 2 along rows only, 3 down columns only, 4 both as 1.
enum GridMergeMode { GridMergeNever = 0, GridMergeFree = 1, GridMergeRows = 2, GridMergeCols = 3, GridMergeBoth = 4 };

struct GridMergeRules {
    int mode = GridMergeNever;
    QList<bool> rowFlags;   // merging along row r allowed; missing entries count as forbidden
    QList<bool> colFlags;   // merging down column c allowed
    int fixedRows = 1;      // header cells never merge with body cells
    int fixedCols = 1;
};

struct GridCellSpan {
    int row = 0;
    int col = 0;
    int rowSpan = 1;
    int colSpan = 1;
    bool operator==(const GridCellSpan&) const = default;
};

// The blocks of two or more cells, ordered by row, then column. texts[row][col]; a short row
// reads as empty cells. Empty texts never merge (a single blank does); runs along rows are
// taken first, and a cell already in one is left out of the runs down its column.
QList<GridCellSpan> ComputeMergeSpans(const QList<QStringList>& texts, const GridMergeRules& rules);
