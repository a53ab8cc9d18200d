#pragma once

#include "school/store/LessonCarry.h"

#include <QList>
#include <QString>

class CDatabase;

// The placed lessons of a class follow its assignment items: when an item of a class names other
// teachers than before, the class's lessons of that subject take the new teachers wherever the
// placement rules let them (not busy in another class, not forbidden at that cell), and go back
// to the plan list elsewhere. A subject the class no longer has gives its lessons back too.
namespace AssignedLessons {

struct GradeChange {
    QString key;       // the grade key
    QString oldText;   // the stored assignment text the lessons were placed by
    QString newText;   // the text about to be stored
};

// Carries the lessons of every class whose items changed, inside the caller's transaction, under
// the framework, teachers and subjects as db holds them now; the lessons of a subject a class no
// longer has count as dropped. changeDate as LessonCarry::ReplaceTeachers. Throws DbError.
LessonCarry::Replaced Carry(CDatabase& db, const QList<GradeChange>& grades, const QString& changeDate = QString());

} // namespace AssignedLessons
