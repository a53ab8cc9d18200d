#pragma once

#include "scheduling/core/Frame.h"

#include <QString>

// Row and column layout of the timetable grid for a framework: row 0 the header, the period rows
// with a thin separator row at noon and before the evening, one spare row at the end; column 0
// hidden, column 1 the section label, column 2 the period number, then one column per day.
class GridGeometry {
public:
    enum class Section { None, Morning, Afternoon, Evening };

    static GridGeometry From(int morning, int afternoon, int evening, int days);

    const sched::Frame& Frame() const { return m_frame; }
    int Morning() const { return m_frame.morning; }
    int Afternoon() const { return m_frame.afternoon; }
    int Evening() const { return m_frame.evening; }
    int Days() const { return m_frame.days; }
    int Periods() const { return m_frame.periods(); }
    int NoonSeparatorRow() const { return m_frame.noonRow(); }
    int EveningSeparatorRow() const { return m_frame.eveningRow(); }
    int Separators() const { return m_frame.separators(); }
    int Rows() const { return Periods() + Separators() + 2; }
    int Cols() const { return Days() + 3; }

    int RowOfPeriod(int period) const { return m_frame.rowOfPeriod(period); }
    static int ColOfDay(int day) { return day + 2; }
    // Row and column become period and day in place (see sched::Frame::gridToPeriodDay).
    void GridToPeriodDay(int& row, int& col) const;
    // The period of a lesson row; 0 for the header, a separator, the spare last row or outside.
    int PeriodOfRow(int row) const;
    bool IsSeparatorRow(int row) const;
    bool IsLessonRow(int row) const { return PeriodOfRow(row) > 0; }
    bool IsLessonCell(int row, int col) const;

    Section SectionOfPeriod(int period) const;
    // Period counted within its half-day (1 for the first afternoon period).
    int NumberInSection(int period) const;
    // Column 1 and column 2 texts of a grid row (empty for the header, separators, spare row).
    QString SectionLabel(int row) const;
    QString PeriodNumberText(int row) const;

private:
    sched::Frame m_frame{0, 0, 0, 5};
};

// Pixel sizes of the grid for a window, in the proportions of the grid control's twips layout:
// a separator row a fifth of a lesson row, header row and the two label columns fixed.
struct GridSizes {
    int headerRowHeight = 0;
    int lessonRowHeight = 0;
    int separatorRowHeight = 0;
    int labelColWidth = 0;
    int dayColWidth = 0;
};
// Twips at 96 dots per inch: 500 twips are 33 pixels.
inline constexpr int GridFixedPixels = 33;
// Never divides by zero (a framework without periods lays out the header only) and never gives a
// negative size for a very small window.
GridSizes ComputeGridSizes(const GridGeometry& geometry, int widthPx, int heightPx);
