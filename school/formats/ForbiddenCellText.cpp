/*
 * Parses, queries and rewrites forbidden-cell text. ReadForbiddenCells builds the segment lists
 * that ForbiddenRanges, ForbiddenCellsOfRange and ReplaceForbiddenRange work on, and the last of
 * these writes back through WriteForbiddenCells, which sorts and cleans every segment.
 * KeepForbiddenRanges and IsRangeCellForbidden work on the raw text instead. The first keeps
 * unparsed characters, and the second builds no lists on each placement test.
 */
#include "school/formats/ForbiddenCellText.h"

#include "school/formats/SharedTexts.h"

#include <algorithm>

namespace {
// The top of the limit range: SimultaneousLimitToStore excludes it, and EffectiveSimultaneousLimit
// accepts it.
constexpr int kMaxLimit = 99;

// "3_2" gives period 3, day 2. A "_" at position 0 or missing, a number toInt rejects, a period
// below 1, or a day outside 1..7 fails and leaves cell untouched. The period has no upper bound.
bool ParseCell(const QString& text, CellPos* cell)
{
    const qsizetype underscore = text.indexOf(QLatin1Char('_'));
    if (underscore <= 0)
        return false;
    bool okPeriod = false, okDay = false;
    const int period = text.left(underscore).toInt(&okPeriod);
    const int day = text.mid(underscore + 1).toInt(&okDay);
    if (!okPeriod || !okDay || period < 1 || day < 1 || day > 7)
        return false;
    *cell = {period, day};
    return true;
}

QString CellText(const CellPos& cell)
{
    return QString::number(cell.period) + QLatin1Char('_') + QString::number(cell.day);
}

// Start of the segment of range: at the start of the text or right after a "]", so a range is
// never matched inside a longer one.
qsizetype FindSegmentBody(const QString& text, const QString& range)
{
    // The search needs the range followed by "=". With range "A", the "A=" in "BA=1_1]" is skipped
    // because "B" stands before it.
    const QString marker = range + QLatin1Char('=');
    for (qsizetype at = text.indexOf(marker); at >= 0; at = text.indexOf(marker, at + 1))
        if (at == 0 || text[at - 1] == QLatin1Char(']'))
            return at + marker.size();
    return -1;
}
} // namespace

QString ClassRange(const QString& gradeKey, int classNo)
{
    return gradeKey + QLatin1Char('.') + QString::number(classNo);
}

QList<ForbiddenSegment> ReadForbiddenCells(const QString& text)
{
    QList<ForbiddenSegment> segments;
    if (text.isEmpty() || text == EmptyTextMark)
        return segments;
    qsizetype from = 0;
    // Text after the last "]" is ignored. A piece without "=", or with nothing before it, is
    // skipped. A segment whose cells are all malformed is still kept, with no cells.
    while (from < text.size()) {
        const qsizetype end = text.indexOf(QLatin1Char(']'), from);
        if (end < 0)
            break;
        const QString segment = text.mid(from, end - from);
        from = end + 1;
        const qsizetype equals = segment.indexOf(QLatin1Char('='));
        if (equals <= 0)
            continue;
        ForbiddenSegment s;
        s.range = segment.left(equals);
        for (const QString& piece : segment.mid(equals + 1).split(QLatin1Char(','))) {
            CellPos cell;
            if (ParseCell(piece, &cell))
                s.cells << cell;
        }
        segments << s;
    }
    return segments;
}

QString WriteForbiddenCells(const QList<ForbiddenSegment>& segments)
{
    QString text;
    for (const ForbiddenSegment& s : segments) {
        QList<CellPos> cells = s.cells;
        // Empty segments are skipped, which is how ReplaceForbiddenRange removes a range given no
        // cells.
        if (cells.isEmpty() || s.range.isEmpty())
            continue;
        // From the last marked cell of the week back to the first.
        std::sort(cells.begin(), cells.end(), [](const CellPos& a, const CellPos& b) {
            // Sorting descending by period, then by day, puts equal cells side by side, so unique
            // then removes every duplicate: {1_2, 3_1, 1_2} is written "3_1,1_2".
            return a.period != b.period ? a.period > b.period : a.day > b.day;
        });
        cells.erase(std::unique(cells.begin(), cells.end()), cells.end());
        QStringList pieces;
        for (const CellPos& c : cells)
            pieces << CellText(c);
        text += s.range + QLatin1Char('=') + pieces.join(QLatin1Char(',')) + QLatin1Char(']');
    }
    // When no segment is written, EmptyTextMark stands for the whole text.
    return text.isEmpty() ? EmptyTextMark : text;
}

QStringList ForbiddenRanges(const QString& text)
{
    QStringList ranges;
    for (const ForbiddenSegment& s : ReadForbiddenCells(text))
        ranges << s.range;
    return ranges;
}

QList<CellPos> ForbiddenCellsOfRange(const QString& text, const QString& range)
{
    // The first segment of the range wins; later duplicates are not read.
    for (const ForbiddenSegment& s : ReadForbiddenCells(text))
        if (s.range == range)
            return s.cells;
    return {};
}

QString ReplaceForbiddenRange(const QString& text, const QString& range, const QList<CellPos>& cells)
{
    QList<ForbiddenSegment> segments = ReadForbiddenCells(text);
    bool found = false;
    for (ForbiddenSegment& s : segments) {
        // Only the first segment with the range is replaced. Writing back re-sorts every segment
        // and drops the malformed cells of all of them, not only the one changed.
        if (s.range == range && !found) {
            s.cells = cells;
            found = true;
        }
    }
    if (!found)
        segments.append({range, cells});
    return WriteForbiddenCells(segments);
}

QString KeepForbiddenRanges(const QString& text, const std::function<bool(const QString& range)>& keep)
{
    if (text.isEmpty() || text == EmptyTextMark)
        return text;
    QString out;
    bool dropped = false;
    // Each segment is copied character for character, a trailing piece without "]" included. keep
    // is not asked about a piece with no range before "=", and such a piece is always kept.
    for (qsizetype from = 0; from < text.size();) {
        const qsizetype end = text.indexOf(QLatin1Char(']'), from);
        const qsizetype next = end < 0 ? text.size() : end + 1;
        const QString segment = text.mid(from, next - from);
        from = next;
        const qsizetype equals = segment.indexOf(QLatin1Char('='));
        if (equals > 0 && !keep(segment.left(equals)))
            dropped = true;
        else
            out += segment;
    }
    // Nothing dropped returns the input unchanged, so malformed text is not cleaned here.
    if (!dropped)
        return text;
    return out.isEmpty() ? EmptyTextMark : out;
}

bool IsRangeCellForbidden(const QString& text, const QString& range, int period, int day)
{
    if (range.isEmpty())
        return false;
    const qsizetype body = FindSegmentBody(text, range);
    if (body < 0)
        return false;
    // The placement rules ask this for every tested cell, so the segment is searched in place.
    const qsizetype end = text.indexOf(QLatin1Char(']'), body);
    const QStringView cells = QStringView(text).mid(body, (end < 0 ? text.size() : end) - body);
    const QString cell = CellText({period, day});
    // Only a whole comma-delimited piece matches: "1_1" is not found inside "11_1" or "1_12". Only
    // the first segment of the range is searched.
    for (qsizetype at = cells.indexOf(cell); at >= 0; at = cells.indexOf(cell, at + 1)) {
        const qsizetype after = at + cell.size();
        if ((at == 0 || cells[at - 1] == QLatin1Char(','))
            && (after == cells.size() || cells[after] == QLatin1Char(',')))
            return true;
    }
    return false;
}

bool IsClassCellForbidden(const QString& text, const QString& gradeKey, int classNo, int period, int day)
{
    // A cell forbidden at any one of the three levels is forbidden for the class.
    return IsRangeCellForbidden(text, SchoolRange, period, day)
           || IsRangeCellForbidden(text, gradeKey, period, day)
           || IsRangeCellForbidden(text, ClassRange(gradeKey, classNo), period, day);
}

int SimultaneousLimitToStore(int pageValue)
{
    // 99, zero, negative values and values above 99 are all stored as 0.
    return pageValue > 0 && pageValue < kMaxLimit ? pageValue : 0;
}

int EffectiveSimultaneousLimit(int stored)
{
    // Any stored value outside 1..99 means no limit.
    return stored >= 1 && stored <= kMaxLimit ? stored : 0;
}
