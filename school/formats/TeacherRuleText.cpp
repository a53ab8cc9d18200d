/*
 * Encodes teacher rules as text. A disabled cell is its period followed by its day digit, and
 * cells are joined by ",". The forbidden list is made of "(name,cells," entries, which EntryBody
 * locates for the cell test and the entry read. The same-day list is "+name+name+". A label marks
 * a teacher wanting lessons together with the suffix "__y".
 */
#include "school/formats/TeacherRuleText.h"

#include <algorithm>

namespace {
const QString kSameDaySuffix = QStringLiteral("__y");

QString DisableCellText(const CellPos& cell)
{
    // The day is one digit after the period, so {12,3} gives "123". This is why ReadDisablePos
    // accepts only two or three characters.
    return QString::number(cell.period) + QString::number(cell.day);
}

// The cells of name's entry, from its "," up to the next "(" or the end; -1 when it has none.
qsizetype EntryBody(const QString& list, const QString& name, qsizetype* end)
{
    if (name.isEmpty())
        return -1;
    const QString head = QLatin1Char('(') + name + QLatin1Char(',');
    const qsizetype at = list.indexOf(head);
    if (at < 0)
        return -1;
    // The body starts at the "," after the name, so every cell is bracketed by commas. In
    // "(张,11,23,(李,", the body of 张 is ",11,23,". The head ends in ",", so "(张," does not match
    // "(张三,".
    const qsizetype body = at + head.size() - 1;   // keeps the entry's leading ","
    const qsizetype next = list.indexOf(QLatin1Char('('), body);
    *end = next < 0 ? list.size() : next;
    return body;
}
} // namespace

QList<CellPos> ReadDisablePos(const QString& text)
{
    QList<CellPos> cells;
    for (const QString& piece : text.split(QLatin1Char(','), Qt::SkipEmptyParts)) {
        if (piece.size() < 2 || piece.size() > 3)
            continue;
        bool okPeriod = false, okDay = false;
        // The last character is the day and the rest is the period: "123" gives period 12, day 3.
        // Days outside 1..7 and periods below 1 are skipped.
        const int period = piece.left(piece.size() - 1).toInt(&okPeriod);
        const int day = piece.right(1).toInt(&okDay);
        if (okPeriod && okDay && period >= 1 && day >= 1 && day <= 7)
            cells.append({period, day});
    }
    return cells;
}

QString WriteDisablePos(const QList<CellPos>& cells)
{
    QList<CellPos> sorted = cells;
    std::sort(sorted.begin(), sorted.end(), [](const CellPos& a, const CellPos& b) {
        return a.period != b.period ? a.period < b.period : a.day < b.day;
    });
    // Sorting by period and then day brings equal cells together, so unique drops duplicates.
    sorted.erase(std::unique(sorted.begin(), sorted.end()), sorted.end());
    QStringList pieces;
    for (const CellPos& c : sorted)
        if (c.period >= 1 && c.day >= 1 && c.day <= 7)
            pieces << DisableCellText(c);
    return pieces.join(QLatin1Char(','));
}

void AppendTeacherForbiddenEntry(QString& list, const QString& name, const QString& disablePos)
{
    // No entry is written for a nameless teacher or one without cells.
    if (name.isEmpty() || disablePos.isEmpty())
        return;
    // The trailing "," closes the last cell, so the cell test needs no special case at the end.
    list += QLatin1Char('(') + name + QLatin1Char(',') + disablePos + QLatin1Char(',');
}

QString BuildTeacherForbiddenList(const QList<TeacherRuleSource>& teachers)
{
    QString list;
    for (const TeacherRuleSource& t : teachers)
        AppendTeacherForbiddenEntry(list, t.name, t.disablePos);
    return list;
}

bool IsTeacherCellForbidden(const QString& list, const QString& name, int period, int day)
{
    qsizetype end = 0;
    const qsizetype body = EntryBody(list, name, &end);
    if (body < 0)
        return false;
    // The commas keep ",11," from matching inside ",111,".
    const QString cell = QLatin1Char(',') + DisableCellText({period, day}) + QLatin1Char(',');
    const QString entry = list.mid(body, end - body);
    return entry.contains(cell);
}

QString TeacherForbiddenEntry(const QString& list, const QString& name)
{
    qsizetype end = 0;
    const qsizetype body = EntryBody(list, name, &end);
    if (body < 0)
        return QString();
    // Drops the leading and trailing commas: ",11,23," becomes "11,23".
    QString entry = list.mid(body + 1, end - body - 1);
    if (entry.endsWith(QLatin1Char(',')))
        entry.chop(1);
    return entry;
}

QString BuildSameDayList(const QList<TeacherRuleSource>& teachers)
{
    // The leading "+" brackets every name, and a list with no names is just "+".
    QString list = QStringLiteral("+");
    for (const TeacherRuleSource& t : teachers)
        if (t.wantTogether && !t.name.isEmpty())
            list += t.name + QLatin1Char('+');
    return list;
}

bool IsSameDayTeacher(const QString& list, const QString& name)
{
    // "+张+" does not match inside "+张三+".
    return !name.isEmpty() && list.contains(QLatin1Char('+') + name + QLatin1Char('+'));
}

QString SameDayLabel(const QString& name, bool wantTogether)
{
    return wantTogether ? name + kSameDaySuffix : name;
}

QString NameOfSameDayLabel(const QString& label, bool* wantTogether)
{
    const bool flagged = label.endsWith(kSameDaySuffix);
    if (wantTogether)
        *wantTogether = flagged;
    // Only a label ending in "__y" is shortened; any other label is its own name.
    return flagged ? label.left(label.size() - kSameDaySuffix.size()) : label;
}
