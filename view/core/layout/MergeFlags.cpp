/*
 * Builds the per-row and per-column merge flags of the timetable grid: FrameMergeFlags sets the
 * fixed frame merges, and CellMergeFlags starts from that frame and switches the lesson rows and
 * day columns on or off together.
 */
#include "view/core/layout/MergeFlags.h"

#include <algorithm>

MergeFlags FrameMergeFlags(const GridGeometry& g)
{
    MergeFlags f;
    f.mode = 1;
    f.rows = QList<bool>(g.Rows(), false);
    f.cols = QList<bool>(g.Cols(), false);
    f.rows[0] = true;
    for (int row = 1; row < g.Rows(); ++row)
        if (g.IsSeparatorRow(row))
            f.rows[row] = true;
    f.cols[1] = true;
    return f;
}

MergeFlags CellMergeFlags(const GridGeometry& g, bool wanted, bool editMode, int firstCol)
{
    MergeFlags f = FrameMergeFlags(g);
    const bool on = wanted && !editMode;
    for (int row = 1; row < g.Rows(); ++row)
        if (g.IsLessonRow(row))
            f.rows[row] = on;
    // The day columns start at 3 at the earliest, so a smaller firstCol never touches the frame
    // columns.
    for (int col = std::max(firstCol, 3); col < g.Cols(); ++col)
        f.cols[col] = on;
    return f;
}
