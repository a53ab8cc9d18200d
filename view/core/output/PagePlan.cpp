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

} // namespace

PagePlan BuildPagePlan(const PageInput& in, const TimetableSnapshot& snap, const IPageMetrics& metrics)
{
    const GridGeometry g = snap.Geometry();
    const int W = in.width, H = in.height;
    const int D = std::max(1, g.Days()), P = std::min(g.Periods(), Week::MaxPeriods);
    const int L = W / 20, R = 19 * W / 20;
    const int C = (R - L - LabelColumns) / D;
    const int topMargin = 7 * H / 100;
    const int m = g.Morning(), a = g.Afternoon(), e = g.Evening();

    PagePlan plan;
    plan.usableBottom = H - H / 40;
    const QSize headingSize = metrics.Extent(PageFont::Title, in.heading);
    plan.texts.append(At(PageFont::Title, in.heading, (W - headingSize.width()) / 2, topMargin));
    int y = topMargin + headingSize.height() + LineGap;
    plan.lines.append({PagePen::Thin, W / 10, y, 9 * W / 10, y});
    if (!in.subtitle.isEmpty()) {
        y += SubtitleGap;
        plan.texts.append(At(PageFont::BoldHeader, in.subtitle,
                             9 * W / 10 - metrics.Extent(PageFont::BoldHeader, in.subtitle).width(), y));
    }
    // Below y: half a row, the title line, a gap, the header row and P period rows, a gap and the
    // legend's line; the rows take what the page leaves of that.
    const int headerHeight = metrics.Extent(PageFont::Header, OutputTexts::MeasureChar).height();
    const int K = std::max(1, 2 * (plan.usableBottom - y - 2 * headerHeight - 2 * LineGap) / (2 * P + 3));
    plan.rowHeight = K;
    y += K / 2;
    plan.texts.append(At(PageFont::Header, in.title, L, y));
    plan.texts.append(At(PageFont::Header, in.date, 4 * W / 5, y));

    const int T = y + headerHeight + LineGap;
    const int B = T + (P + 1) * K;
    plan.tableTop = T;
    plan.tableBottom = B;

    const bool noonLine = m > 0 && a + e > 0;
    const bool eveningLine = a > 0 && e > 0;
    for (int r = 0; r <= P + 1; ++r) {
        const bool thick = r == 0 || r == 1 || (noonLine && r == m + 1) || (eveningLine && r == m + a + 1) || r == P + 1;
        const int yr = T + r * K;
        plan.lines.append({thick ? PagePen::Thick : PagePen::Thin, thick ? L : L + SectionColumn, yr, R, yr});
    }
    plan.lines.append({PagePen::Thick, L, T, L, B});
    plan.lines.append({PagePen::Thick, R, T, R, B});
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
            legendDue = StripCellMarkers(text) > 0 || legendDue;
            if (text.isEmpty())
                continue;
            const ColorRef colour = snap.monochrome ? Black : snap.CellColour(period, day);
            for (PageText& t : FitCellText(text, dayLeft(day) + CellInset, T + period * K + CellInset,
                                           dayLeft(day + 1) - CellInset, T + (period + 1) * K - CellInset,
                                           singleLineView, metrics)) {
                t.colour = colour;
                plan.texts.append(t);
            }
        }
    }
    if (legendDue)
        plan.texts.append(At(PageFont::Header, OutputTexts::PrintLegend, L, B + LineGap, LegendGrey));
    return plan;
}
