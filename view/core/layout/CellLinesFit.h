#pragma once

#include "view/core/ModelModes.h"
#include "view/core/layout/GridGeometry.h"

#include <functional>

// The lines a lesson cell of the view shows: by the display option in the class view (subject,
// teacher, both, or the three of subject, teacher and room), lesson and class in the teacher
// view, subject, teacher and class in the room view, one line of class numbers in the subject view.
int CellLinesShown(ViewMode mode, int displayOption);

// The smallest cell font where the grid gives no size of its own.
inline constexpr int SmallestCellPoints = 9;

// Pixels a cell takes beside its lines: the text margin above and below and the grid line.
inline constexpr int CellLinePadding = 3;

// The grid for a window whose lesson rows hold the lines their cells show. The cell font keeps
// the chosen size when the lines fit the window's share of a row; else it takes the largest
// smaller size whose lines fit, down to the smallest size; where even that does not fit (a window
// of no height at all included), the rows grow to hold the lines and the grid scrolls, its day
// columns leaving room for the vertical scroll bar.
struct CellLinesFit {
    GridSizes sizes;
    int points = 0;        // the size the lesson cells are drawn at
    bool scrolls = false;  // the rows are taller than the window's share
};
struct CellLinesRequest {
    int lines = 1;
    int chosenPoints = 0;
    int smallestPoints = 0;
    int scrollBarExtent = 0;
    // Line spacing in pixels of the cell font at a point size (measured by the widgets).
    std::function<int(int points)> lineHeight;
};
CellLinesFit FitCellLines(const GridGeometry& geometry, int widthPx, int heightPx, const CellLinesRequest& request);
