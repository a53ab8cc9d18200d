#pragma once

#include <QString>
#include <QStringList>

class CRenameLog;

// An assignment item: subject "_" periods "=" teachers ("+"-joined, possibly none). A part is
// items joined by ",".

struct AssignmentItem {
    QString subject;
    QString periods;        // as written; normally 1..30
    QStringList teachers;   // empty: nobody assigned yet
    bool operator==(const AssignmentItem&) const = default;
};

// The key of an item: subject "_" periods "=".
QString AssignmentItemKey(const QString& subject, const QString& periods);
// The key of a grade rule item's subject part ("语文_6" gives "语文_6=").
QString AssignmentItemKey(const QString& subjectPart);
// Parses one item; an item without "_" or "=" gives what it has (subject up to "_", periods up to
// "=", no teachers).
AssignmentItem ReadAssignmentItem(const QString& item);
// subject "_" periods "=" teachers joined by "+".
QString WriteAssignmentItem(const AssignmentItem& item);
// The items of a part ("" gives none).
QStringList SplitAssignmentPart(const QString& part);
// The items joined by ",".
QString JoinAssignmentPart(const QStringList& items);
// The teachers after the item's "=" ("+"-joined), empty pieces dropped.
QStringList AssignmentItemTeachers(const QString& item);

// Index of the first character of name where it stands as a teacher in text (an item, a part or a
// whole grade text): the leftmost occurrence enclosed by "=" or "+" in front and ",", "+", "(" or
// the end behind. -1 when absent.
int FindTeacherInAssignment(const QString& text, const QString& name);
// Index of the item of part whose key (subject "_" periods "=") is key; -1 when absent.
int FindItemWithKey(const QString& part, const QString& key);
// The heads of every item of part that name teaches, left to right: subject "_" periods, followed
// for a later teacher of a joint item by "=" and the earlier teachers.
QStringList WeekPlanHeadsInPart(const QString& part, const QString& name);
// Whether adding name to a joint item keeps it within the 100-unit width limit.
bool CanAddJointTeacher(const QString& item, const QString& name);
// Applies the log at once to every teacher of every item of text (a part or a whole grade text).
// A deleted teacher leaves a sole item as "S_n=" and is removed with one "+" from a joint item.
// Returns whether text changed.
bool RenameTeachersInText(QString& text, const CRenameLog& log);
