#pragma once

#include "view/core/layout/GridGeometry.h"

#include <QList>

// Which rows and columns of the timetable grid may merge equal neighbouring cells.
struct MergeFlags {
    int mode = 0;          // 0 none, 1 free, 2 rows only
    QList<bool> rows;      // one flag per grid row
    QList<bool> cols;      // one flag per grid column
};

// The frame merges of a fresh layout: the header row ("节次" twice), the separator rows and the
// section-label column. Every other flag is off, so no merge of an earlier layout survives.
MergeFlags FrameMergeFlags(const GridGeometry& geometry);

// The frame merges plus, when wanted and not editing, every lesson row and the day columns from
// firstCol on; otherwise the lesson rows and day columns do not merge.
MergeFlags CellMergeFlags(const GridGeometry& geometry, bool wanted, bool editMode, int firstCol);
