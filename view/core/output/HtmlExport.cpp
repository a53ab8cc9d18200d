/*
 * Writes a timetable snapshot as an HTML page. Each period becomes a row, with a section cell on
 * the first period of each section, the period heading from column 2, and one cell per day. Cell
 * markers are stripped and noted so that a legend is added at the end. The cell text is escaped
 * first, and only then split into paragraphs, so the tags added by FormatHtmlCellText stay markup.
 */
#include "view/core/output/HtmlExport.h"

#include "school/formats/CellDescriptor.h"
#include "school/formats/SharedTexts.h"
#include "school/formats/TextHelpers.h"
#include "view/core/layout/LayoutTexts.h"
#include "view/core/output/OutputTexts.h"
#include "view/core/output/TimetableSnapshot.h"

QString HtmlEscaped(const QString& text)
{
    QString out;
    out.reserve(text.size());
    for (const QChar c : text) {
        switch (c.unicode()) {
        case '&': out += QStringLiteral("&amp;"); break;
        case '<': out += QStringLiteral("&lt;"); break;
        case '>': out += QStringLiteral("&gt;"); break;
        case '"': out += QStringLiteral("&quot;"); break;
        default: out += c;
        }
    }
    return out;
}

QString FormatHtmlCellText(const QString& text)
{
    // Text without a newline is returned with no paragraph tags.
    const int end = text.indexOf(QLatin1Char('\n'));
    if (end < 0)
        return text;
    const QString first = text.left(end).trimmed();
    const QString rest = text.mid(end + 1).trimmed();
    const int restEnd = rest.indexOf(QLatin1Char('\n'));
    if (restEnd < 0)
        return QStringLiteral("<p>") + first + QStringLiteral("</p><p>") + rest + QStringLiteral("</p>");
    // The third paragraph takes everything after the second newline, so further newlines remain
    // inside it.
    return QStringLiteral("<p>") + first + QStringLiteral("</p><p>") + rest.left(restEnd) + QStringLiteral("</p><p>")
           + rest.mid(restEnd + 1) + QStringLiteral("</p>");
}

QString HtmlTimetable(const TimetableSnapshot& snap, const QString& caption, const QDate& date)
{
    const GridGeometry g = snap.Geometry();
    QString out = OutputTexts::HtmlHead + OutputTexts::HtmlCaption.arg(HtmlEscaped(caption)) + OutputTexts::HtmlStyle;
    out += OutputTexts::HtmlHeaderStart;
    for (int day = 1; day <= g.Days(); ++day)
        out += QStringLiteral("<th>") + GridHeaderTexts.value(day + 1) + QStringLiteral("</th>");
    out += OutputTexts::HtmlRowEnd;

    const int m = g.Morning(), a = g.Afternoon(), e = g.Evening();
    bool markers = false;
    for (int period = 1; period <= std::min(g.Periods(), Week::MaxPeriods); ++period) {
        out += QStringLiteral("<tr>");
        // Each section cell is emitted once, on the section's first period, with the section's
        // period count.
        if (m > 0 && period == 1)
            out += OutputTexts::HtmlSection.arg(m).arg(LayoutTexts::Morning);
        if (a > 0 && period == m + 1)
            out += OutputTexts::HtmlSection.arg(a).arg(LayoutTexts::Afternoon);
        if (e > 0 && period == m + a + 1)
            out += OutputTexts::HtmlSection.arg(e).arg(LayoutTexts::Evening);
        const int row = g.RowOfPeriod(period);
        out += QStringLiteral("<th>") + HtmlEscaped(snap.Text(row, 2)) + QStringLiteral("</th>");
        for (int day = 1; day <= g.Days(); ++day) {
            QString text = snap.Text(row, GridGeometry::ColOfDay(day));
            // StripCellMarkers is called before the || so that every cell is stripped even after a
            // marker has already been found.
            markers = StripCellMarkers(text) > 0 || markers;
            out += QStringLiteral("<td>") + FormatHtmlCellText(HtmlEscaped(text)) + QStringLiteral("</td>");
        }
        out += OutputTexts::HtmlRowEnd;
    }
    out += OutputTexts::HtmlTableEnd;
    if (markers)
        out += OutputTexts::HtmlLegend;
    out += OutputTexts::HtmlDate.arg(FormatToday(false, date));
    return out;
}
