#pragma once

#include "school/store/TimetableRows.h"
#include "school/store/Week.h"
#include "view/core/weeks/TeacherWeek.h"

#include <QList>
#include <QString>

// The room week: per cell the lesson and class held in one room, "●" in front when several
// classes meet there at once; the hint grid counts the classes.
struct RoomWeek {
    WeekCells cells;
    WeekCells notes;
    WeekInts counts{};
};

// The lessons of one subject per cell: the class numbers of one grade, or the school's count.
struct SubjectStatistics {
    WeekCells cells;
    WeekInts counts{};
};

namespace RoomSubjectWeeks {

// rows in table order, P rows a class, names.line the display names by ordinal.
RoomWeek BuildRoomWeek(const QList<TimetableRow>& rows, int periods, int days, const QString& room,
                       const ClassNames& names, bool oneDepartment);

// Grade statistics: the classes [firstOrdinal, firstOrdinal + classCount) of one grade.
SubjectStatistics GradeStatistics(const QList<TimetableRow>& rows, int periods, int days, const QString& subject,
                                  int firstOrdinal, int classCount);
// School statistics over the rows of every class (totalClasses * P rows; rows past them are
// spare rows, not lessons).
SubjectStatistics SchoolStatistics(const QList<TimetableRow>& rows, int periods, int days, const QString& subject,
                                   int totalClasses);
// What a statistics cell shows: the class numbers for a grade and a subject, else the count
// with " 节" (empty for none).
QString StatisticsText(const SubjectStatistics& stats, int period, int day, bool gradeWithSubject);

// The subject that colours a room-week cell: its first line without the markers.
QString RoomCellSubject(const QString& cellText);

} // namespace RoomSubjectWeeks
