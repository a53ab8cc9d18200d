#include "view/core/layout/GridGeometry.h"

#include "view/core/layout/LayoutTexts.h"

#include <algorithm>

GridGeometry GridGeometry::From(int morning, int afternoon, int evening, int days)
{
    GridGeometry g;
    g.m_morning = std::max(0, morning);
    g.m_afternoon = std::max(0, afternoon);
    g.m_evening = std::max(0, evening);
    g.m_days = std::clamp(days, 1, 7);
    g.m_noonSeparator = (g.m_morning > 0 && g.m_afternoon + g.m_evening > 0) ? g.m_morning + 1 : 0;
    if (g.m_afternoon > 0 && g.m_evening > 0)
        g.m_eveningSeparator = g.m_morning + g.m_afternoon + 1 + (g.m_noonSeparator ? 1 : 0);
    return g;
}

int GridGeometry::RowOfPeriod(int period) const
{
    int row = period;
    if (m_noonSeparator && period > m_morning)
        ++row;
    if (m_eveningSeparator && period > m_morning + m_afternoon)
        ++row;
    return row;
}

void GridGeometry::GridToPeriodDay(int& row, int& col) const
{
    if (m_noonSeparator && row > m_noonSeparator)
        --row;
    if (m_eveningSeparator && row >= m_eveningSeparator)
        --row;
    col -= 2;
}

bool GridGeometry::IsSeparatorRow(int row) const
{
    return row > 0 && (row == m_noonSeparator || row == m_eveningSeparator);
}

int GridGeometry::PeriodOfRow(int row) const
{
    if (row < 1 || row > Periods() + Separators() || IsSeparatorRow(row))
        return 0;
    int r = row, c = 0;
    GridToPeriodDay(r, c);
    return (r >= 1 && r <= Periods()) ? r : 0;
}

bool GridGeometry::IsLessonCell(int row, int col) const
{
    return IsLessonRow(row) && col >= 3 && col <= m_days + 2;
}

GridGeometry::Section GridGeometry::SectionOfPeriod(int period) const
{
    if (period < 1 || period > Periods())
        return Section::None;
    if (period <= m_morning)
        return Section::Morning;
    if (period <= m_morning + m_afternoon)
        return Section::Afternoon;
    return Section::Evening;
}

int GridGeometry::NumberInSection(int period) const
{
    switch (SectionOfPeriod(period)) {
    case Section::Morning: return period;
    case Section::Afternoon: return period - m_morning;
    case Section::Evening: return period - m_morning - m_afternoon;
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
    const int units = geometry.Separators() + 5 * geometry.Periods();
    if (units > 0) {
        const int free = std::max(0, heightPx - GridFixedPixels);
        s.lessonRowHeight = std::max(1, free * 5 / units);
        s.separatorRowHeight = std::max(1, s.lessonRowHeight / 5);
    }
    const int freeWidth = std::max(0, widthPx - 2 * GridFixedPixels);
    s.dayColWidth = std::max(1, freeWidth / std::max(1, geometry.Days()));
    return s;
}
