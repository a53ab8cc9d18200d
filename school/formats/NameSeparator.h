#pragma once

#include <QString>
#include <QStringView>

#include <limits>

// Where the first name of an imported line ends. Separators are "," "，" tab, line end, blank
// and full-width blank; each is one character, so the rest starts at nameEnd + 1.
struct NameSeparator {
    bool found = false;    // false: no separator, the whole text is the name
    int nameEnd = 0;       // index of the separator (text.size() when not found)
    int restStart = 0;     // index where the rest of the line starts
    bool wide = false;     // the separator is the full-width comma or blank
    int nameWidth = 0;     // GbkWidth of the name, for the callers' length limits
};
// In nameMode a blank or full-width blank within the first 5 width units pads a short name
// (张　三): the separator is then the next full-width blank, or the next double blank, at
// width 6 or later.
// The search reads the text once, up to the separator. A caller that refuses names wider than
// maxWidth lets it stop there: a name found wider has nameWidth above maxWidth and no other
// field to use.
// "," "，" tab and line end end a name wherever they stand (a blank may pad a short one).
inline bool IsHardSeparator(QChar ch)
{
    return ch == QLatin1Char(',') || ch == QLatin1Char('\t') || ch == QLatin1Char('\n') || ch == QChar(0xFF0C);
}
// The first position from at on that is not white space, where the next name may start.
inline qsizetype SkipSpaces(QStringView text, qsizetype at)
{
    while (at < text.size() && text[at].isSpace())
        ++at;
    return at;
}
NameSeparator FindNameSeparator(QStringView text, bool nameMode,
                                int maxWidth = std::numeric_limits<int>::max());
