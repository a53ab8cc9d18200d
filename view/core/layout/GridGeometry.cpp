/*
 * Maps timetable grid rows and columns to periods, days and half-day sections, and sizes the grid
 * for a window. The counts go to a sched::Frame, which does the row-to-period mapping. The section
 * and in-section numbers come from the morning and afternoon counts. ComputeGridSizes splits the
 * window's height in fifths, giving lesson rows and separator rows their share.
 */
#include "view/core/layout/GridGeometry.h"

#include "view/core/layout/LayoutTexts.h"

#include <algorithm>

GridGeometry GridGeometry::From(int morning, int afternoon, int evening, int days)
{
    GridGeometry g;
    // Negative period counts become 0 and days are clamped to 1..7, so Cols() is between 4 and 10.
    g.m_frame = {std::max(0, morning), std::max(0, afternoon), std::max(0, evening), std::clamp(days, 1, 7)};
    return g;
}

void GridGeometry::GridToPeriodDay(int& row, int& col) const
{
    int period = 0, day = 0;
    m_frame.gridToPeriodDay(row, col, period, day);
    row = period;
    col = day;
}

bool GridGeometry::IsSeparatorRow(int row) const
{
    // Row 0 is the header and never counts as a separator, whatever row numbers the frame gives
    // its separators.
    return row > 0 && (row == NoonSeparatorRow() || row == EveningSeparatorRow());
}

int GridGeometry::PeriodOfRow(int row) const
{
    // The header, separators and the spare last row return 0 before any mapping. The mapped period
    // is range-checked again.
    if (row < 1 || row > Periods() + Separators() || IsSeparatorRow(row))
        return 0;
    int r = row, c = 0;
    GridToPeriodDay(r, c);
    return (r >= 1 && r <= Periods()) ? r : 0;
}

bool GridGeometry::IsLessonCell(int row, int col) const
{
    // Day d sits at column d + 2 (ColOfDay), so the lesson columns run from 3 to Days() + 2.
    return IsLessonRow(row) && col >= 3 && col <= Days() + 2;
}

GridGeometry::Section GridGeometry::SectionOfPeriod(int period) const
{
    if (period < 1 || period > Periods())
        return Section::None;
    // With 4 morning and 3 afternoon periods, period 5 is Afternoon with number 1, and period 8 is
    // Evening with number 1.
    if (period <= Morning())
        return Section::Morning;
    if (period <= Morning() + Afternoon())
        return Section::Afternoon;
    return Section::Evening;
}

int GridGeometry::NumberInSection(int period) const
{
    switch (SectionOfPeriod(period)) {
    case Section::Morning: return period;
    case Section::Afternoon: return period - Morning();
    case Section::Evening: return period - Morning() - Afternoon();
    case Section::None: break;
    }
    return 0;
}

QString GridGeometry::SectionLabel(int row) const
{
    switch (SectionOfPeriod(PeriodOfRow(row))) {
    case Section::Morning: return LayoutTexts::Morning;
    case Section::Afternoon: return LayoutTexts::Afternoon;
    case Section::Evening: return LayoutTexts::Evening;
    case Section::None: break;
    }
    return {};
}

QString GridGeometry::PeriodNumberText(int row) const
{
    const int n = NumberInSection(PeriodOfRow(row));
    return n > 0 ? QString::number(n) : QString();
}

GridSizes ComputeGridSizes(const GridGeometry& geometry, int widthPx, int heightPx)
{
    GridSizes s;
    s.headerRowHeight = GridFixedPixels;
    s.labelColWidth = GridFixedPixels;
    // A lesson row counts five units and a separator one. With 8 periods, 2 separators and a
    // height of 453, there are 42 units and 420 free pixels. Lesson rows get 50 pixels and
    // separators 10.
    const int units = geometry.Separators() + 5 * geometry.Periods();
    if (units > 0) {
        const int free = std::max(0, heightPx - GridFixedPixels);
        s.lessonRowHeight = std::max(1, free * 5 / units);
        s.separatorRowHeight = std::max(1, s.lessonRowHeight / 5);
    }
    // Two fixed columns are taken off the width: the section label column and the period-number
    // column.
    const int freeWidth = std::max(0, widthPx - 2 * GridFixedPixels);
    s.dayColWidth = std::max(1, freeWidth / std::max(1, geometry.Days()));
    return s;
}
