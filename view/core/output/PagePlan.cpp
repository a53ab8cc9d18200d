/*
 * Turns a timetable snapshot and the printable area into a PagePlan of ruled lines and placed
 * texts for a painter to replay. RoomOf sizes the table from the page and the title faces, and
 * LeavesRoom decides whether anything can be drawn. BuildPagePlan then lays out the titles, rules,
 * header row, section and period labels, and each cell's text through FitCellText.
 * PageHasRoomForTable runs the same sizing and the same clamp of periods to Week::MaxPeriods
 * without building, so a caller can refuse a page before printing.
 */
#include "view/core/output/PagePlan.h"

#include "school/formats/CellDescriptor.h"
#include "school/formats/SharedTexts.h"
#include "view/core/layout/CellPaint.h"
#include "view/core/layout/LayoutTexts.h"
#include "view/core/output/OutputTexts.h"
#include "view/core/output/PageCellText.h"
#include "view/core/output/TimetableSnapshot.h"

#include <algorithm>

namespace {

constexpr ColorRef Black = MakeColorRef(0, 0, 0);
constexpr ColorRef LegendGrey = MakeColorRef(128, 128, 128);
constexpr int SectionColumn = 80;
constexpr int LabelColumns = 160;
constexpr int LineGap = 25;
constexpr int SubtitleGap = 30;
constexpr int CellInset = 2;   // a cell's text box keeps clear of the ruled lines on every side

PageText At(PageFont font, const QString& text, int x, int y, ColorRef colour = Black)
{
    PageText t;
    t.mode = PageText::Mode::At;
    t.font = font;
    t.text = text;
    t.left = x;
    t.top = y;
    t.colour = colour;
    return t;
}

PageText Centred(PageFont font, const QString& text, int left, int top, int right, int bottom)
{
    PageText t = At(font, text, left, top);
    t.mode = PageText::Mode::CentredLine;
    t.right = right;
    t.bottom = bottom;
    return t;
}

// Where the table lies across and down the page: the day columns share the width beside the
// labels; below the titles come half a row, the title line, a gap, the header row and the period
// rows, a gap and the legend's line, and the rows take what the page leaves of that.
struct TableRoom {
    int left = 0, right = 0, dayWidth = 0;
    int topMargin = 0, ruleY = 0, belowTitles = 0, usableBottom = 0;
    int headerHeight = 0, rowHeight = 0;   // rowHeight is 0 or less where nothing is left
};

// Example: a 2000 × 2800 area, a title 80 high, a header face 60 high, no subtitle, 5 days and 8
// periods. Columns run from 100 to 1900 with dayWidth (1800 − 160)/5 = 328, usableBottom is 2730,
// ruleY is 301, and rowHeight is 4518/19 = 237.
TableRoom RoomOf(const PageInput& in, int days, int periods, const IPageMetrics& metrics)
{
    TableRoom r;
    const int W = in.width, H = in.height;
    r.left = W / 20;
    r.right = 19 * W / 20;
    r.dayWidth = (r.right - r.left - LabelColumns) / std::max(1, days);
    r.topMargin = 7 * H / 100;
    r.usableBottom = H - H / 40;
    r.ruleY = r.topMargin + metrics.Extent(PageFont::Title, in.heading).height() + LineGap;
    r.belowTitles = r.ruleY + (in.subtitle.isEmpty() ? 0 : SubtitleGap);
    r.headerHeight = metrics.Extent(PageFont::Header, OutputTexts::MeasureChar).height();
    // The stack below the titles is K/2 + headerHeight + LineGap + (P+1)·K + LineGap +
    // headerHeight, and it must reach usableBottom. That gives K = rest/(P + 1.5), kept in
    // integers by doubling both sides.
    r.rowHeight = 2 * (r.usableBottom - r.belowTitles - 2 * r.headerHeight - 2 * LineGap) / (2 * periods + 3);
    return r;
}

// A cell's text box must keep some width and height inside its ruled lines.
bool LeavesRoom(const PageInput& in, const TableRoom& r)
{
    // A zero or negative area catches margins that cross. The 2·CellInset floor keeps each cell's
    // inset text box at least one unit wide and tall.
    return in.width > 0 && in.height > 0 && r.dayWidth > 2 * CellInset && r.rowHeight > 2 * CellInset;
}

int PrintedPeriods(const GridGeometry& g)
{
    // Periods past Week::MaxPeriods are neither ruled nor filled, and a negative count prints
    // none.
    return std::clamp(g.Periods(), 0, Week::MaxPeriods);
}

} // namespace

bool PageHasRoomForTable(const PageInput& in, const GridGeometry& g, const IPageMetrics& metrics)
{
    return LeavesRoom(in, RoomOf(in, g.Days(), PrintedPeriods(g), metrics));
}

PagePlan BuildPagePlan(const PageInput& in, const TimetableSnapshot& snap, const IPageMetrics& metrics)
{
    const GridGeometry g = snap.Geometry();
    const int W = in.width;
    const int D = std::max(1, g.Days()), P = PrintedPeriods(g);
    const TableRoom room = RoomOf(in, D, P, metrics);
    PagePlan plan;
    // This is set before the room check, so a noRoom plan still reports the foot of the usable
    // area.
    plan.usableBottom = room.usableBottom;
    if (!LeavesRoom(in, room)) {
        plan.noRoom = true;
        return plan;
    }
    const int L = room.left, R = room.right, C = room.dayWidth, K = room.rowHeight;
    const int headerHeight = room.headerHeight;
    const int m = g.Morning(), a = g.Afternoon(), e = g.Evening();

    plan.texts.append(At(PageFont::Title, in.heading, (W - metrics.Extent(PageFont::Title, in.heading).width()) / 2,
                         room.topMargin));
    plan.lines.append({PagePen::Thin, W / 10, room.ruleY, 9 * W / 10, room.ruleY});
    // Right-aligned so that its end meets the rule's right end at 9W/10.
    if (!in.subtitle.isEmpty())
        plan.texts.append(At(PageFont::BoldHeader, in.subtitle,
                             9 * W / 10 - metrics.Extent(PageFont::BoldHeader, in.subtitle).width(), room.belowTitles));
    plan.rowHeight = K;
    // Half a row of space separates the titles from the title and date line.
    const int y = room.belowTitles + K / 2;
    plan.texts.append(At(PageFont::Header, in.title, L, y));
    plan.texts.append(At(PageFont::Header, in.date, 4 * W / 5, y));

    // The header row lies between T and T+K; period p lies between T+p·K and T+(p+1)·K.
    const int T = y + headerHeight + LineGap;
    const int B = T + (P + 1) * K;
    plan.tableTop = T;
    plan.tableBottom = B;

    const bool noonLine = m > 0 && a + e > 0;
    const bool eveningLine = a > 0 && e > 0;
    for (int r = 0; r <= P + 1; ++r) {
        // Thick rules go above and below the header row, at the bottom, and between sections when
        // both sides have periods. With 4 morning, 3 afternoon and 0 evening periods they fall on
        // rows 0, 1, 5 and 8. Thin rules start past the section column so that no section label is
        // crossed.
        const bool thick = r == 0 || r == 1 || (noonLine && r == m + 1) || (eveningLine && r == m + a + 1) || r == P + 1;
        const int yr = T + r * K;
        plan.lines.append({thick ? PagePen::Thick : PagePen::Thin, thick ? L : L + SectionColumn, yr, R, yr});
    }
    plan.lines.append({PagePen::Thick, L, T, L, B});
    plan.lines.append({PagePen::Thick, R, T, R, B});
    // Starts below the header row, because the period header spans both label columns.
    plan.lines.append({PagePen::Thin, L + SectionColumn, T + K, L + SectionColumn, B});
    for (int k = 0; k < D; ++k)
        plan.lines.append({PagePen::Thin, L + LabelColumns + k * C, T, L + LabelColumns + k * C, B});

    const auto dayLeft = [&](int day) { return L + LabelColumns + (day - 1) * C; };
    plan.texts.append(Centred(PageFont::BoldHeader, OutputTexts::PeriodHeader, L, T, L + LabelColumns, T + K));
    for (int day = 1; day <= D; ++day)
        plan.texts.append(Centred(PageFont::BoldHeader, GridHeaderTexts.value(day + 1), dayLeft(day), T,
                                  dayLeft(day + 1), T + K));
    const struct { int first, count; const QString& label; } sections[] = {
        {1, m, LayoutTexts::Morning}, {m + 1, a, LayoutTexts::Afternoon}, {m + a + 1, e, LayoutTexts::Evening}};
    for (const auto& s : sections) {
        if (s.count <= 0)
            continue;
        plan.texts.append(Centred(PageFont::BoldHeader, s.label, L, T + s.first * K, L + SectionColumn,
                                  T + (s.first + s.count) * K));
        // Numbers restart at 1 in each section. A section running past the printed period count
        // stops numbering at the last printed row.
        for (int i = 0; i < s.count && s.first + i <= P; ++i) {
            const int top = T + (s.first + i) * K;
            // Every period number in the header's bold face, as the grid on screen shows them.
            plan.texts.append(Centred(PageFont::BoldHeader, QString::number(i + 1), L + SectionColumn, top,
                                      L + LabelColumns, top + K));
        }
    }

    const bool singleLineView = snap.viewMode == ViewMode::Room || snap.viewMode == ViewMode::Subject
                                || (snap.viewMode == ViewMode::Class && (snap.displayOption == DisplayOption::Subject
                                                                         || snap.displayOption == DisplayOption::Teacher));
    bool legendDue = false;
    for (int period = 1; period <= P; ++period) {
        for (int day = 1; day <= D; ++day) {
            QString text = snap.CellText(period, day);
            // StripCellMarkers runs before legendDue is read, so every cell is stripped even once
            // the legend is due. A cell holding only markers prints nothing but still calls for
            // the legend.
            legendDue = StripCellMarkers(text) > 0 || legendDue;
            if (text.isEmpty())
                continue;
            const ColorRef colour = snap.monochrome ? Black : snap.CellColour(period, day);
            // Each cell's box is inset by CellInset from its rules on every side, and every line
            // FitCellText yields takes the cell's colour.
            for (PageText& t : FitCellText(text, dayLeft(day) + CellInset, T + period * K + CellInset,
                                           dayLeft(day + 1) - CellInset, T + (period + 1) * K - CellInset,
                                           singleLineView, metrics)) {
                t.colour = colour;
                plan.texts.append(t);
            }
        }
    }
    // Drawn one LineGap below the table, in the space RoomOf reserved for it, and only when some
    // cell carried a marker.
    if (legendDue)
        plan.texts.append(At(PageFont::Header, OutputTexts::PrintLegend, L, B + LineGap, LegendGrey));
    return plan;
}
