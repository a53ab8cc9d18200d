#pragma once

#include <QHash>
#include <QString>
#include <QStringList>

#include <functional>

class CDatabase;
class CRenameLog;
class StoredTimetable;

// Carries the stored lessons through a change of the school's names, for every dialog that
// renames, replaces or deletes a teacher, a room or a subject. A lesson that loses its teacher or
// its subject is emptied, so it returns to its class's plan list (a split-subject lesson gives back
// only the part that lost its teacher); a lesson that loses its room keeps its subject and teachers.
//
// changeDate is how the change is recorded: in daily management the day (yymmdd, ChangeDay) on
// which every cell whose lesson is emptied or changed records the lesson it held, as a change by
// hand does, and an emptied lesson stays "-" with that memo; empty in pre-term scheduling, where
// only the lesson part changes. A rename is never dated, and a memo keeps the names it was
// written with.
namespace LessonCarry {

// A change of one cell's whole text; returns the text unchanged when it does not apply.
using CellChange = std::function<QString(const QString& cell)>;

// ---- one cell ----
// The log applied to every name of the teacher part at once; a deleted name drops out of a joint
// lesson, takes its part out of a split-subject lesson, and a lesson left without any teacher is
// emptied. "*" (no name) stays.
QString RenameTeachersInCell(const QString& cell, const CRenameLog& log, const QString& changeDate = QString());
// room renamed to newRoom among the lesson's "+"-joined rooms; an empty newRoom takes it off.
QString RenameRoomInCell(const QString& cell, const QString& room, const QString& newRoom,
                         const QString& changeDate = QString());
// Every room of the lesson mapped at once (old code to new code, empty: taken off), so that
// swapped codes stay swapped.
QString RenameRoomsInCell(const QString& cell, const QHash<QString, QString>& rooms,
                          const QString& changeDate = QString());
// Emptied when the lesson is of subject.
QString RemoveSubjectFromCell(const QString& cell, const QString& subject, const QString& changeDate = QString());
// The teacher part set to teachers ("+"-joined names); no name empties the lesson.
QString SetTeachersInCell(const QString& cell, const QStringList& teachers, const QString& changeDate = QString());
// How many subjects the cell's lesson holds: 0 for a free cell and for "-".
int SubjectCount(const QString& cell);

// ---- the stored rows ----
// How many stored cells a change alters, and how many of those give a lesson (or a part of a
// split-subject lesson) back to the plan list; the others keep their lesson with other names.
struct Tally {
    int lessons = 0;
    int returned = 0;
    bool operator==(const Tally&) const = default;
};
// What change would do to the stored rows, without writing.
Tally Count(CDatabase& db, const CellChange& change);
// Applies change to every stored cell, writing only the rows that change, inside the caller's
// transaction when there is one. Throws DbError.
Tally Apply(CDatabase& db, const CellChange& change);

// The changes every dialog needs, on the stored rows.
Tally RenameTeachers(CDatabase& db, const CRenameLog& log, const QString& changeDate = QString());
Tally CountTeacher(CDatabase& db, const QString& name);
Tally RenameRoom(CDatabase& db, const QString& room, const QString& newRoom, const QString& changeDate = QString());
Tally RenameRooms(CDatabase& db, const QHash<QString, QString>& rooms, const QString& changeDate = QString());
Tally CountRoom(CDatabase& db, const QString& room);
Tally CountRooms(CDatabase& db, const QStringList& rooms);
Tally RemoveSubject(CDatabase& db, const QString& subject, const QString& changeDate = QString());
Tally CountSubject(CDatabase& db, const QString& subject);

// Whether teachers ("+"-joined) may take the lesson of class ordinal at (period, day).
using FreeTest = std::function<bool(int ordinal, int period, int day, const QString& teachers)>;
struct Replaced {
    int carried = 0;   // lessons that took the new teachers
    int emptied = 0;   // lessons given back to the plan list
    int dropped = 0;   // lessons taken off with a subject the class no longer has (AssignedLessons)
    int untaught = 0;  // lessons given back because the class's subject has no teacher left (AssignedLessons)
    bool operator==(const Replaced&) const = default;
};
// The lessons of subject in class ordinal that name exactly oldTeachers (in any order) take
// newTeachers where free says they may, and are emptied elsewhere (and everywhere when
// newTeachers is empty). stored holds the school's rows (classCount x periods, as loaded) and is
// kept current after each cell, so a later test sees the teachers placed before it. Writes go
// inside the caller's transaction; throws DbError.
Replaced ReplaceTeachers(CDatabase& db, StoredTimetable& stored, int ordinal, const QString& subject,
                         const QStringList& oldTeachers, const QStringList& newTeachers, const FreeTest& free,
                         const QString& changeDate = QString());

} // namespace LessonCarry
