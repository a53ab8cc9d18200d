#pragma once

#include "school/store/Week.h"

#include <QList>
#include <QString>
#include <QStringList>

namespace sched {

// A subject of a class's week with more lessons than the class's assignment items ask for.
struct LessonSurplus {
    QString subject;
    int placed = 0;
    int assigned = 0;   // 0: no item of the class names the subject
    int over() const { return placed - assigned; }
    bool operator==(const LessonSurplus&) const = default;
};

// The subjects of a class's week over their weekly count, counted as the class plan list counts
// placed lessons (by the lesson's text up to and with "_"): the subjects of items first, in item
// order, then subjects no item names, as the week first shows them. Memos are no lessons; a
// unified lesson ("(" in it) counts only for a subject the items name, since a whole-scope
// arrangement needs no item of the class.
QList<LessonSurplus> FindLessonSurplus(const WeekCells& cells, int periods, int days, const QStringList& items);

} // namespace sched
