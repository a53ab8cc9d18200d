#pragma once

#include "school/store/TimetableRows.h"

#include <QList>
#include <QString>

// The grades of a rescued file as the places of its timetable rows show them, when the grade
// table is lost: every class's first row that still names it stands at that class's place, so
// the classes before it are counted even where their own names were lost.
namespace Rescue {

struct PlacedGrade {
    QString key;          // the grade key the rows name; empty for a grade none of whose classes is named
    int classes = 0;
    int firstClass = 0;   // the place (from 0) of its first class among all classes
    int assumed = 0;      // its last classes, none of them named, counted to it by their places alone
    bool operator==(const PlacedGrade&) const = default;
};

struct PlacedGrades {
    int periods = 0;           // the periods a day under which the named rows stand at their places
    QList<PlacedGrade> grades; // in the order of the rows; empty when the rows show no such places
};

// The first rows naming a class ("key.n", n from 1 to maxClasses) must stand, under one number
// of periods a day, at the places of their classes: the classes of a grade in the order of
// their numbers, one grade after the other. The periods a day are the one number under which
// they do so; when several do (no grade has two classes named), preferredPeriods where it is one
// of them, else none. Unnamed classes between two grades are taken as the last classes of the
// grade before them (up to maxClasses); those before the first named grade, or beyond what a
// grade can hold, make up grades of no key. After the last named class, the rows up to the last
// one holding a lesson are classes of the last grade too. The work is bounded by the row count.
PlacedGrades GradesPlacedByRows(const QList<TimetableRow>& rows, int maxClasses, int preferredPeriods);

} // namespace Rescue
