#pragma once

#include <QString>
#include <QStringList>

class CTimetableRowSet;
class QDate;

// The text of one timetable cell:
//   lesson [ "^" memo ],  memo = [ yymmdd previous-lesson ] ")" remark [ ";" ]
// lesson is "", "-" (removed in daily management), subject [marker], subject "_" teacher
// [ "-" room ] [marker] or subject "_*-" room; names may be "*" or "+"-joined lists.

// Unified markers, appended to a lesson placed at school, department or grade scope.
inline const QString SchoolMarker = QStringLiteral("(校)");
inline const QString DepartmentMarker = QStringLiteral("(系)");
inline const QString GradeMarker = QStringLiteral("(年)");

// The part codes of ExtractDescriptorPart.
enum DescriptorPart {
    PartWhole = 0,
    PartLesson = 1,
    PartSubject = 2,
    PartTeacher = 3,
    PartRoom = 4,
    PartSubjectTeacher = 5,
    PartMemo = -1,
    PartChangeDate = -2,
    PartPreviousLesson = -3,
    PartRemark = -4,
    PartOddEven = -5,
};

// One part of a descriptor by code (see DescriptorPart); "" for other codes.
QString ExtractDescriptorPart(const QString& descriptor, int code);
// The same on day field day (1..7) of the current row; "" for another day.
QString GetRowCellPart(const CTimetableRowSet& row, int day, int code);
// Whether a lesson part is a unified cell (holds "(").
bool IsUnifiedLesson(const QString& lesson);

struct LessonParts {
    QString subject;
    QString teacher;
    QString room;
    bool operator==(const LessonParts&) const = default;
};
// Subject, teacher and room of a lesson part (a whole descriptor is cut to its lesson first); a
// unified marker stays on the last position present. Without "_" all three are empty.
LessonParts SplitCellDescriptor(const QString& lesson);
// Whether a lesson takes room: one of its "+"-joined room names is room itself (room "10" is not
// taken by a lesson in "101"); a unified marker after the rooms is no part of a name.
bool LessonUsesRoom(const QString& lesson, const QString& room);
// The names of a teacher part ("+"-joined), without empty pieces and "*" (no name).
QStringList LessonTeacherNames(const QString& teacherPart);
// The lesson part that placing an assignment item writes: subject "_" teachers (empty teacher
// pieces dropped).
QString AssignmentItemToDescriptor(const QString& item);

// The memo of a descriptor, taken apart.
struct CellMemo {
    QString changeDate;      // yymmdd, or "" when there is no change record
    QString previousLesson;  // the lesson the cell held before the change
    QString remark;
    bool oddEven = false;    // ";" at the end
    bool operator==(const CellMemo&) const = default;
};
// Where the change record of a memo (the text after "^") ends: at its first ")" that does not
// close a unified marker of the recorded lesson, as "(校)" in "250301升旗(校))". -1 when the memo
// cannot be taken apart (no such ")", or a text before it that is neither empty nor six date
// digits and a lesson): such a memo, written by hand or by another tool, is all remark.
qsizetype ChangeRecordEnd(const QString& memo);
// Whether a memo is present in the descriptor.
bool HasMemo(const QString& descriptor);
// The memo parts (all empty when there is no memo).
CellMemo ReadCellMemo(const QString& descriptor);
// A change record begins with the day of the change: six digits yymmdd.
constexpr int ChangeDateLength = 6;
// Whether a memo that holds nothing is written: a cell that had one keeps its "^)", as a removed
// lesson "-" without it would be the fixed plan line.
enum class EmptyMemo { Drop, Keep };
// lesson, and when the memo holds anything (or empty is Keep), "^" change record ")" remark [";"].
// The change record is written only behind a date of ChangeDateLength digits.
QString WriteCellDescriptor(const QString& lesson, const CellMemo& memo, EmptyMemo empty = EmptyMemo::Drop);
// The day a change of a cell made on date records: yymmdd in daily management, where every
// change is dated; "" in pre-term scheduling, where none is.
QString ChangeDay(bool preTerm, const QDate& date);
// A lesson removed in daily management: the lesson part "-" kept for its memo. It holds no
// lesson, so every placement takes it for an empty cell (a bare "-" is the fixed plan line).
bool IsRemovedLesson(const QString& descriptor);
// The lesson a change of the cell records as the one it held: its lesson part, unified marker
// included; a "-" holds none, and a removed lesson stands for the lesson its record names.
QString HeldLesson(const QString& descriptor);
// The cell after a dated change (day from ChangeDay, not empty) from before (the whole
// descriptor) to lesson: lesson, or "-" when it is empty, "^", day, HeldLesson(before), ")" and
// remark, whose final ";" marks an odd/even-week lesson. Every writer of a change of daily
// management builds it here.
QString DatedChange(const QString& before, const QString& lesson, const QString& day, const QString& remark);

// Flags of StripCellMarkers.
enum CellMarkerFlag { MarkerOddEven = 1, MarkerCombined = 2 };
// Removes the "▲" markers of a painted cell text in place and keeps "●" and "■"; returns 1 when
// it ends with "■", plus 2 when it begins with "●".
int StripCellMarkers(QString& text);
