#include "view/core/layout/CellLinesFit.h"

#include "view/core/layout/CellPaint.h"

#include <algorithm>
#include <limits>

namespace {
// A row no taller than this keeps the height of a grid of every period and separator in an int.
constexpr int MaxRowPixels = std::numeric_limits<int>::max() / 256;
} // namespace

int CellLinesShown(ViewMode mode, int displayOption)
{
    switch (mode) {
    case ViewMode::Class:
        if (displayOption == DisplayOption::SubjectTeacherRoom)
            return 3;
        return displayOption == DisplayOption::SubjectTeacher ? 2 : 1;
    case ViewMode::Teacher: return 2;
    case ViewMode::Room: return 3;
    case ViewMode::Subject: return 1;
    }
    return 1;
}

CellLinesFit FitCellLines(const GridGeometry& geometry, int widthPx, int heightPx, const CellLinesRequest& request)
{
    CellLinesFit fit;
    fit.sizes = ComputeGridSizes(geometry, widthPx, heightPx);
    fit.points = request.chosenPoints;
    if (geometry.Periods() == 0 || !request.lineHeight || request.chosenPoints <= 0)
        return fit;
    const long long lines = std::max(1, request.lines);
    // Saturated, so that the grid's whole height below stays an int for any font measure.
    const auto needed = [&](int points) {
        const long long px = lines * std::max(1, request.lineHeight(points)) + CellLinePadding;
        return int(std::min<long long>(px, MaxRowPixels));
    };
    const int share = fit.sizes.lessonRowHeight;
    // A chosen size below the smallest is kept: the user asked for it.
    const int smallest = std::clamp(request.smallestPoints, 1, request.chosenPoints);
    if (needed(fit.points) > share) {
        // The largest smaller size whose lines fit, else the smallest. Line spacing grows with
        // the size, so halving the range takes a few measures even from a huge profile size.
        int lo = smallest, hi = fit.points - 1;
        while (lo < hi) {
            const int mid = lo + (hi - lo + 1) / 2;
            if (needed(mid) <= share)
                lo = mid;
            else
                hi = mid - 1;
        }
        fit.points = lo;
    }
    if (needed(fit.points) <= share)
        return fit;

    fit.sizes.lessonRowHeight = needed(fit.points);
    fit.sizes.separatorRowHeight = std::max(1, fit.sizes.lessonRowHeight / 5);
    const int height = fit.sizes.headerRowHeight + geometry.Periods() * fit.sizes.lessonRowHeight
                       + geometry.Separators() * fit.sizes.separatorRowHeight;
    fit.scrolls = height > heightPx;
    if (fit.scrolls) {
        const int freeWidth = std::max(0, widthPx - 2 * GridFixedPixels - std::max(0, request.scrollBarExtent));
        fit.sizes.dayColWidth = std::max(1, freeWidth / std::max(1, geometry.Days()));
    }
    return fit;
}
