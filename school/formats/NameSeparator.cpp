#include "school/formats/NameSeparator.h"

#include "platform/core/TextWidth.h"

#include <algorithm>

namespace {
constexpr QChar kFullComma = QChar(0xFF0C);
constexpr QChar kFullBlank = QChar(0x3000);
// Padding blanks count only within the first 5 width units; the real separator lies at 6 or later.
constexpr int kPaddingWidth = 5;
constexpr int kSeparatorMinWidth = 6;

// What a blank (or a full-width blank) does at the point reached: nothing seen yet, a padding
// blank seen (only a later one can end the name), or no longer a separator at all.
enum class BlankState { Unseen, Padding, Off };
} // namespace

NameSeparator FindNameSeparator(QStringView text, bool nameMode, int maxWidth)
{
    // Past this width no separator can change the outcome: the name is too wide, and a padding
    // blank could only be switched off below kSeparatorMinWidth.
    const int stopWidth = std::max(maxWidth, kSeparatorMinWidth);
    BlankState blanks = BlankState::Unseen;
    BlankState fullBlanks = BlankState::Unseen;
    qsizetype doubleFrom = 0;   // where a double blank may start once a padding blank was seen

    NameSeparator result;
    auto at = [&](qsizetype i, int width, bool wide) {
        result.found = true;
        result.nameEnd = int(i);
        result.restStart = int(i + 1);
        result.wide = wide;
        result.nameWidth = width;
        return result;
    };

    int width = 0;
    for (qsizetype i = 0; i < text.size(); ++i) {
        if (width > stopWidth) {
            result.nameEnd = result.restStart = int(i);
            result.nameWidth = width;
            return result;
        }
        const QChar ch = text[i];
        if (ch == QLatin1Char(',') || ch == QLatin1Char('\t') || ch == QLatin1Char('\n'))
            return at(i, width, false);
        if (ch == kFullComma)
            return at(i, width, true);
        if (ch == QLatin1Char(' ')) {
            if (blanks == BlankState::Unseen) {
                if (!nameMode || width >= kPaddingWidth)
                    return at(i, width, false);
                blanks = BlankState::Padding;
                doubleFrom = i + 2;
            } else if (blanks == BlankState::Padding && i >= doubleFrom && i + 1 < text.size()
                       && text[i + 1] == QLatin1Char(' ')) {
                if (width >= kSeparatorMinWidth)
                    return at(i, width, false);
                blanks = BlankState::Off;
            }
        } else if (ch == kFullBlank) {
            if (fullBlanks == BlankState::Unseen) {
                if (!nameMode || width >= kPaddingWidth)
                    return at(i, width, true);
                fullBlanks = BlankState::Padding;
            } else if (fullBlanks == BlankState::Padding) {
                if (width >= kSeparatorMinWidth)
                    return at(i, width, true);
                fullBlanks = BlankState::Off;
            }
        }
        width += GbkWidth(ch);
    }
    result.nameEnd = result.restStart = int(text.size());
    result.nameWidth = width;
    return result;
}
