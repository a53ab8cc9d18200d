#include "view/core/output/PageCellText.h"

#include "view/core/output/OutputTexts.h"

#include <algorithm>

namespace {

constexpr int WrapDrop = 30;   // the wrapped lines start this far below the cell's top when there is room

// Each line of a text broken where it would pass width, at a character boundary; empty when
// a single character is wider than width.
QStringList WrapLines(const QStringList& paragraphs, int width, int size, const IPageMetrics& metrics)
{
    QStringList lines;
    for (const QString& paragraph : paragraphs) {
        QString line;
        for (int i = 0; i < paragraph.size();) {
            const int n = paragraph.at(i).isHighSurrogate() && i + 1 < paragraph.size() ? 2 : 1;
            const QString ch = paragraph.mid(i, n);
            i += n;
            if (metrics.Extent(PageFont::Body, size, line + ch).width() <= width) {
                line += ch;
                continue;
            }
            if (line.isEmpty())
                return {};
            lines.append(line);
            line = ch;
            if (metrics.Extent(PageFont::Body, size, line).width() > width)
                return {};
        }
        lines.append(line);
    }
    return lines;
}

PageText Line(const QString& text, int size, int left, int top)
{
    PageText t;
    t.mode = PageText::Mode::At;
    t.font = PageFont::Body;
    t.size = size;
    t.text = text;
    t.left = left;
    t.top = top;
    return t;
}

} // namespace

QList<PageText> FitCellText(const QString& text, int left, int top, int right, int bottom, bool singleLineView,
                            const IPageMetrics& metrics)
{
    const int w = right - left, h = bottom - top;
    if (w <= 0 || h <= 0)
        return {};   // a box inside out (a page without room) holds no line
    const int bodySize = std::max(1, metrics.Size(PageFont::Body));
    const QStringList paragraphs = text.split(QLatin1Char('\n'));
    const bool singleLine = (singleLineView || text.contains(QLatin1Char('('))) && paragraphs.size() == 1;
    if (singleLine) {
        const QSize ext = metrics.Extent(PageFont::Body, bodySize, text);
        if (ext.width() <= w && ext.height() <= h)
            return {Line(text, bodySize, left + (w - ext.width()) / 2, top + (h - ext.height()) / 2)};
    }
    // Down from the body size in twentieths of it; at the smallest size the lines that still do
    // not fit are left out rather than drawn over the next cell.
    const int step = std::max(1, bodySize / 20);
    QStringList lines;
    int size = bodySize, lineHeight = 1;
    for (;; size = std::max(1, size - step)) {
        lines = WrapLines(paragraphs, w, size, metrics);
        lineHeight = std::max(1, metrics.Extent(PageFont::Body, size, OutputTexts::MeasureChar).height());
        const bool fits = !lines.isEmpty() && int(lines.size()) * lineHeight <= h;
        if (fits || size == 1) {
            while (!lines.isEmpty() && int(lines.size()) * lineHeight > h)
                lines.removeLast();
            break;
        }
    }
    const int block = int(lines.size()) * lineHeight;
    int y = top + std::min(WrapDrop, (h - block) / 2);
    QList<PageText> out;
    for (const QString& line : lines) {
        const int lineWidth = metrics.Extent(PageFont::Body, size, line).width();
        out.append(Line(line, size, left + (w - lineWidth) / 2, y));
        y += lineHeight;
    }
    return out;
}
