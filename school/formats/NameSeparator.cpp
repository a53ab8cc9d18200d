#include "school/formats/NameSeparator.h"

#include "platform/core/TextWidth.h"

#include <QList>

#include <algorithm>

namespace {
constexpr QChar kFullComma = QChar(0xFF0C);
constexpr QChar kFullBlank = QChar(0x3000);
// Padding blanks count only within the first 5 width units; the real separator lies at 6 or later.
constexpr int kPaddingWidth = 5;
constexpr int kSeparatorMinWidth = 6;

int WidthBefore(const QString& text, qsizetype index)
{
    return GbkWidth(QStringView(text).left(index));
}
} // namespace

NameSeparator FindNameSeparator(const QString& text, bool nameMode)
{
    struct Hit { qsizetype at; bool wide; };
    QList<Hit> hits;
    auto add = [&](qsizetype at, bool wide) { if (at >= 0) hits.append({at, wide}); };

    add(text.indexOf(QLatin1Char(',')), false);
    add(text.indexOf(kFullComma), true);
    add(text.indexOf(QLatin1Char('\t')), false);
    add(text.indexOf(QLatin1Char('\n')), false);

    qsizetype blank = text.indexOf(QLatin1Char(' '));
    if (nameMode && blank >= 0 && WidthBefore(text, blank) < kPaddingWidth) {
        // A short name padded with one blank: the name ends at the next double blank.
        const int from = IndexAtWidth(text, WidthBefore(text, blank) + 2);
        blank = text.indexOf(QStringLiteral("  "), from);
        if (blank >= 0 && WidthBefore(text, blank) < kSeparatorMinWidth)
            blank = -1;
    }
    add(blank, false);

    qsizetype fullBlank = text.indexOf(kFullBlank);
    if (nameMode && fullBlank >= 0 && WidthBefore(text, fullBlank) < kPaddingWidth) {
        fullBlank = text.indexOf(kFullBlank, fullBlank + 1);
        if (fullBlank >= 0 && WidthBefore(text, fullBlank) < kSeparatorMinWidth)
            fullBlank = -1;
    }
    add(fullBlank, true);

    NameSeparator result;
    if (hits.isEmpty()) {
        result.nameEnd = int(text.size());
        result.restStart = int(text.size());
        result.nameWidth = GbkWidth(text);
        return result;
    }
    const Hit first = *std::min_element(hits.begin(), hits.end(),
                                        [](const Hit& a, const Hit& b) { return a.at < b.at; });
    result.found = true;
    result.nameEnd = int(first.at);
    result.restStart = int(first.at + 1);
    result.wide = first.wide;
    result.nameWidth = WidthBefore(text, first.at);
    return result;
}
