#pragma once

#include "school/store/TimetableRows.h"
#include "school/store/Week.h"

#include <QList>
#include <QString>
#include <QStringList>

#include <functional>

// The names of the classes by ordinal (index 0 is class 1) as the derived weeks show them.
struct ClassNames {
    QStringList line;    // plain display name: "key.n", the custom name for n while shown
    QStringList shortName;
};

// One class's lesson in a cell of the teacher week, kept with the class it came from.
struct TeacherWeekItem {
    int ordinal = 0;
    QString descriptor;   // the whole stored day field, memo included
    QString lesson;       // the lesson as the cell shows it
    bool operator==(const TeacherWeekItem&) const = default;
};

// The week of one teacher, collected from the rows of every class.
struct TeacherWeek {
    WeekCells cells;       // class lines
    WeekCells notes;       // the loaded form
    WeekInts colours{};    // subject positions; NoSubject where there is none
    WeekGrid<QList<TeacherWeekItem>> items;
    static constexpr int NoSubject = 19;
};

namespace TeacherWeeks {

// The class (1-based ordinal) a shown name means; 0 when it names no class, or more than one.
int ClassOrdinalOfName(const ClassNames& names, const QString& name);

// rows in table order, P rows a class; subjectIndex gives a subject's colour position.
TeacherWeek Build(const QList<TimetableRow>& rows, int periods, int days, const QString& teacher,
                  const ClassNames& names, const std::function<int(const QString&)>& subjectIndex);

// The stored form of a lesson placed in the teacher week: "subject room" gives
// "subject_T-room", "subject" gives "subject_T".
QString StoredLesson(const QString& shownLesson, const QString& teacher);

// One day field of one class to write.
struct DayWrite {
    int ordinal = 0;
    int period = 0;
    int day = 0;
    QString text;
    bool operator==(const DayWrite&) const = default;
};
struct CellFailure {
    int period = 0;
    int day = 0;
    bool removing = false;   // an old item could not be emptied, else a new one not written
};
struct SavePlan {
    QList<DayWrite> writes;   // removals before additions
    QList<CellFailure> failures;
};
// What saving the shown week writes: only the items that changed, found by their class. An item
// the user left alone is not written; a lesson moved within the week takes its stored form (memo
// and co-teachers) along; a class name that names no class, or more than one, is refused.
SavePlan PlanSave(const TeacherWeek& loaded, const WeekCells& shown, int periods, int days, const QString& teacher,
                  const ClassNames& names);

} // namespace TeacherWeeks
