#pragma once

#include <QList>
#include <QString>

#include <functional>

class CDatabase;

// The one walk over the stored texts that hold names (lessons, class names, member lists,
// assignments, week plans, forbidden ranges, room departments), for every carry of a renamed,
// replaced or deleted name. The timetable rows are read and written through TimetableRows, so
// its mirror stays current.
namespace StoredTexts {

enum class Column {
    DayCells,          // Wendrix Monday..Sunday
    ClassNames,        // Wendrix Memo: the class name on a class's first row
    WeekPlans,         // TeacherPlan WeekPlan
    HeadClasses,       // TeacherPlan Manager
    MemberLists,       // CourseSet ObjectMember of the rows with a name
    GradeAssignments,  // GradeSet GradeMember of the rows with a name
    ForbiddenRanges,   // CourseSet NoSetPosition
    RoomDepartments,   // ClassRoom RoomMaster of the rows with a code
};

// A new text for a stored one; the text itself when nothing applies.
using Rewrite = std::function<QString(const QString& text)>;

struct Change {
    QString owner;   // the row's name (subject, grade key); empty for the timetable columns
    QString before;
    QString after;
};

// Passes every text of column through rewrite in table order and returns those that change.
// With write, each changed row is written, inside the caller's transaction when there is one.
// Throws DbError.
QList<Change> Walk(CDatabase& db, Column column, const Rewrite& rewrite, bool write = true);

} // namespace StoredTexts
