#pragma once

#include <QList>
#include <QString>
#include <QStringList>

#include <functional>

// The forbidden-cell text of a subject or group (NoSetPosition): segments
// range "=" period "_" day { "," period "_" day } "]", one per range, no separator between them;
// "-" for none. A range is "全校", a grade key, or grade key "." class number.

// The school-wide range.
inline const QString SchoolRange = QStringLiteral("全校");

struct CellPos {
    int period = 0;     // counted through the day from 1
    int day = 0;        // 1 Monday .. 7 Sunday
    bool operator==(const CellPos&) const = default;
};

struct ForbiddenSegment {
    QString range;
    QList<CellPos> cells;
    bool operator==(const ForbiddenSegment&) const = default;
};

// The range of one class: grade key "." class number (1-based position in the grade).
QString ClassRange(const QString& gradeKey, int classNo);

// The segments in text order; "-", "" and garbage give none; a malformed cell is skipped and a
// trailing "," before "]" is accepted.
QList<ForbiddenSegment> ReadForbiddenCells(const QString& text);
// The segments written one after another, each with its cells from the last of the week back to
// the first; segments without cells are dropped; "-" when nothing remains.
QString WriteForbiddenCells(const QList<ForbiddenSegment>& segments);
// The ranges of a text in order.
QStringList ForbiddenRanges(const QString& text);
// The cells of range (empty when the text has no segment for it).
QList<CellPos> ForbiddenCellsOfRange(const QString& text, const QString& range);
// text with the segment of range replaced by cells (removed when cells is empty, appended when
// new).
QString ReplaceForbiddenRange(const QString& text, const QString& range, const QList<CellPos>& cells);
// text without the segments whose range keep refuses, every other character kept; "-" when no
// segment is left. A text from which nothing is dropped is returned as it is.
QString KeepForbiddenRanges(const QString& text, const std::function<bool(const QString& range)>& keep);
// Whether the segment of exactly range (anchored at the start of a segment) forbids the cell.
bool IsRangeCellForbidden(const QString& text, const QString& range, int period, int day);
// Whether the cell is forbidden for class classNo of gradeKey: school, grade, then class segment.
bool IsClassCellForbidden(const QString& text, const QString& gradeKey, int classNo, int period,
                          int day);

// The simultaneous limit (ObjectHeight): 0 none, 1..99 the most lessons at one period and day.
// The stored value of the page's value (99, "no limit", is stored as 0).
int SimultaneousLimitToStore(int pageValue);
// The limit that applies: the stored value when 1..99, else 0 (no limit).
int EffectiveSimultaneousLimit(int stored);
