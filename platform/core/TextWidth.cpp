/*
 * Measures text in the width of the old double-byte code page by adding a width for each UTF-16
 * unit: 1 below 0x80 and 2 otherwise. The cut and index helpers walk the text adding the same
 * widths.
 */
#include "platform/core/TextWidth.h"

int GbkWidth(QChar ch)
{
    if (ch.unicode() < 0x80)
        return 1;
    // Each half of a surrogate pair counts 2, so a pair counts 4.
    return 2;
}

int GbkWidth(QStringView text)
{
    int width = 0;
    for (QChar ch : text)
        width += GbkWidth(ch);
    return width;
}

int IndexAtWidth(QStringView text, int width)
{
    int w = 0;
    // The check comes before adding, so the index returned is the first one whose preceding width
    // reaches the target. For example, "a中b" with width 2 gives w=0 then w=1 then w=3, and returns
    // 2; a width of 0 returns 0.
    for (int i = 0; i < text.size(); ++i) {
        if (w >= width)
            return i;
        w += GbkWidth(text[i]);
    }
    return int(text.size());
}

QString CutToWidth(const QString& text, int maxWidth)
{
    int w = 0;
    int i = 0;
    while (i < text.size()) {
        int step = 1;
        int cw = GbkWidth(text[i]);
        // A surrogate pair is weighed as one step of width 4, so it is kept or dropped whole. For
        // example, "a中" with maxWidth 2 keeps "a", because adding 中 would make the width 3.
        if (text[i].isHighSurrogate() && i + 1 < text.size() && text[i + 1].isLowSurrogate()) {
            step = 2;
            cw += GbkWidth(text[i + 1]);
        }
        if (w + cw > maxWidth)
            break;
        w += cw;
        i += step;
    }
    return text.left(i);
}
