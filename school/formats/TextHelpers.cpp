/*
 * Checks, splits, joins and counts the separator-built stored texts; the functions share no state
 * and may be called in any order. Several treat "" and NoNameText alike as holding no names.
 * Positions and counts are in QString characters, except in CountChars, which counts code points.
 */
#include "school/formats/TextHelpers.h"

#include "school/formats/SharedTexts.h"

#include <algorithm>

namespace {
// A character the stored texts use as a separator or a cell marker, or a control character (a
// tab, line end or NUL inside a name would cut the stored texts and the files written from them).
bool IsReserved(QChar ch, bool refusePlus)
{
    // The four code points are the cell markers; '+' is refused only on request because composite
    // lessons join their parts with it.
    switch (ch.unicode()) {
    case '(': case ')': case '^': case '.': case ',': case '_': case '>': case '=': case '-': case ';':
    case 0x25CF: case 0x25B2: case 0x25A0: case 0x25C6:   // ●▲■◆
        return true;
    case '+':
        return refusePlus;
    default:
        // Any other character is refused only when Qt classes it as a control character, so blanks
        // and other punctuation pass.
        return ch.category() == QChar::Other_Control;
    }
}
} // namespace

bool HasNoReservedChars(QStringView text, bool refusePlus)
{
    if (text.isEmpty() || text == NoNameText)
        return true;
    return std::none_of(text.begin(), text.end(), [&](QChar ch) { return IsReserved(ch, refusePlus); });
}

int CountPlusSigns(const QString& text)
{
    return int(text.count(QLatin1Char('+')));
}

void AddUniqueItems(IUniqueItemTarget* combo, QStringList* list, const QString& text, QChar sep)
{
    QString rest = text;
    // Each pass cuts off the text before the next sep. An empty piece between two separators, or
    // before a leading one, is still added; only the end of the text gives no empty piece. With
    // ',', "a,,b" adds "a", "" and "b".
    while (!rest.isEmpty()) {
        const qsizetype at = rest.indexOf(sep);
        QString piece;
        if (at < 0) {
            piece = rest;
            rest.clear();
        } else {
            piece = rest.left(at);
            rest = rest.mid(at + 1);
        }
        if (combo && !combo->ContainsNoCase(piece))
            combo->Add(piece);
        if (list && !list->contains(piece))
            list->append(piece);
    }
}

int FindListItemByKey(const QString& list, const QString& key)
{
    // The first item has no comma before it, so its key is read from the start up to the first
    // '_'. Later items are found as ',' key '_', and the index returned is that of the key, one
    // past the comma.
    const qsizetype underscore = list.indexOf(QLatin1Char('_'));
    const QString firstKey = underscore < 0 ? QString() : list.left(underscore);
    if (firstKey == key)
        return 0;
    const qsizetype at = list.indexOf(QLatin1Char(',') + key + QLatin1Char('_'));
    return at < 0 ? -1 : int(at + 1);
}

int ListsShareItem(const QString& first, const QString& second, QChar sep)
{
    if (first.isEmpty() || second.isEmpty() || first == NoNameText || second == NoNameText)
        return 0;
    // Wrapping the second list in sep lets an item match only whole: with '+', "ab" is not found
    // in "xab+c", since "+ab+" is not in "+xab+c+".
    const QString wrapped = sep + second + sep;
    if (!first.contains(sep))
        return wrapped.contains(sep + first + sep) ? 1 : 0;
    // A multi-item first list found as one consecutive run gives 2: "a+b" in "x+a+b" gives 2.
    // "a+y" there falls to the item loop and gives 1 through "a".
    if (wrapped.contains(sep + first + sep))
        return 2;
    for (const QString& item : first.split(sep)) {
        if (item.isEmpty() || item == NoNameText)
            continue;
        if (wrapped.contains(sep + item + sep))
            return 1;
    }
    return 0;
}

QString CollectEnclosedParts(const QString& text, QChar open, QChar close)
{
    QString result;
    // With equal characters every close would also be the next open; there is nothing to enclose.
    if (open == close)
        return result;
    qsizetype from = 0;
    while (true) {
        const qsizetype o = text.indexOf(open, from);
        if (o < 0)
            break;
        const qsizetype c = text.indexOf(close, o + 1);
        if (c < 0)
            break;
        result += text.mid(o + 1, c - o - 1) + QStringLiteral("  ");
        // The next open is searched from the close just found; because open differs from close, it
        // cannot match at that position.
        from = c;
    }
    return result;
}

int CountChars(const QString& text)
{
    int count = 0;
    for (qsizetype i = 0; i < text.size(); ++i) {
        // A high surrogate followed by a low one is one code point and counts once; an unpaired
        // surrogate counts alone.
        if (text[i].isHighSurrogate() && i + 1 < text.size() && text[i + 1].isLowSurrogate())
            ++i;
        ++count;
    }
    return count;
}

QString FormatToday(bool compact, const QDate& today)
{
    // An invalid date writes zero for year, month and day instead of reading its parts.
    const int y = today.isValid() ? today.year() : 0;
    const int m = today.isValid() ? today.month() : 0;
    const int d = today.isValid() ? today.day() : 0;
    return compact ? QString::asprintf("%4d%.2d%.2d", y, m, d)
                   : QString::asprintf("%4d.%.2d.%.2d", y, m, d);
}

QString FormatToday(bool compact)
{
    return FormatToday(compact, QDate::currentDate());
}

void RemoveBlanks(QString& text)
{
    text.remove(QLatin1Char(' '));
    // U+3000 is the full-width blank; tabs and other whitespace stay.
    text.remove(QChar(0x3000));
}

QString WithoutBlanks(const QString& text)
{
    QString result = text;
    RemoveBlanks(result);
    return result;
}

bool StripTrailingSemicolon(QString& text)
{
    text = text.trimmed();
    if (text.isEmpty())
        return false;
    // Only one ';' is removed, so "a;;" leaves "a;". Blanks before it stay, so "a ;" leaves "a ".
    if (text.endsWith(QLatin1Char(';'))) {
        text.chop(1);
        return true;
    }
    return false;
}
