#pragma once

#include <QString>

class CDatabase;

// Who is the head teacher of a class, as TeacherPlan's Manager stores it (the class's plain name).
namespace HeadTeachers {

// teacher becomes the one head teacher of className: whoever held the class before lets it go.
// One transaction; throws DbError.
void Set(CDatabase& db, const QString& className, const QString& teacher);

} // namespace HeadTeachers
