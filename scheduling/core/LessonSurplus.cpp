/*
 * Counts, per subject, the lessons placed in a class's week against the periods its assignment
 * items ask for, and returns the subjects that are over. Item subjects are entered first, so their
 * indices stay below named; subjects found only in the grid are appended after them, period by
 * period and day by day within each period.
 */
#include "scheduling/core/LessonSurplus.h"

#include "school/formats/AssignmentItem.h"

#include <algorithm>

namespace sched {

QList<LessonSurplus> FindLessonSurplus(const WeekCells& cells, int periods, int days, const QStringList& items)
{
    QList<LessonSurplus> counts;
    const auto find = [&counts](const QString& subject) {
        for (qsizetype i = 0; i < counts.size(); ++i)
            if (counts[i].subject == subject)
                return int(i);
        return -1;
    };
    for (const QString& item : items) {
        // An item without "_" carries no subject and count and is skipped; several items of one
        // subject add up, and a negative count adds 0.
        if (!item.contains(QLatin1Char('_')))
            continue;
        const AssignmentItem parsed = ReadAssignmentItem(item);
        int at = find(parsed.subject);
        if (at < 0) {
            counts.append({parsed.subject, 0, 0});
            at = int(counts.size()) - 1;
        }
        counts[at].assigned += std::max(0, parsed.periods.toInt());
    }
    const qsizetype named = counts.size();
    periods = std::min(periods, Week::MaxPeriods);
    days = std::min(days, Week::MaxDays);
    for (int p = 1; p <= periods; ++p)
        for (int d = 1; d <= days; ++d) {
            const QString& cell = cells[p][d];
            // Text from "^" on is a memo and is cut off; a lesson with no "_", or one starting
            // with it, has no subject and is skipped.
            const qsizetype caret = cell.indexOf(QLatin1Char('^'));
            const QStringView lesson = caret < 0 ? QStringView(cell) : QStringView(cell).left(caret);
            const qsizetype us = lesson.indexOf(QLatin1Char('_'));
            if (us <= 0)
                continue;
            const QString subject = lesson.left(us).toString();
            int at = find(subject);
            // A unified lesson counts only for a subject the items name (an index below named);
            // other lessons of an unnamed subject create or reuse an entry of their own.
            if (at < 0 || at >= named) {
                if (lesson.contains(QLatin1Char('(')))
                    continue;
                if (at < 0) {
                    counts.append({subject, 0, 0});
                    at = int(counts.size()) - 1;
                }
            }
            ++counts[at].placed;
        }
    QList<LessonSurplus> over;
    for (const LessonSurplus& c : counts)
        if (c.over() > 0)
            over.append(c);
    return over;
}

} // namespace sched
