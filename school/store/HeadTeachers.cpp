/*
 * Makes one teacher the only head of a class in TeacherPlan.
 */
#include "school/store/HeadTeachers.h"

#include "platform/core/Database.h"

namespace HeadTeachers {

void Set(CDatabase& db, const QString& className, const QString& teacher)
{
    DbTransaction tx(db);
    // Other holders are cleared first, sparing teacher, so only one row keeps the class.
    db.Execute(QStringLiteral("UPDATE TeacherPlan SET Manager='' WHERE Manager=? AND TeacherName<>?"), {className, teacher});
    db.Execute(QStringLiteral("UPDATE TeacherPlan SET Manager=? WHERE TeacherName=?"), {className, teacher});
    tx.commit();
}

} // namespace HeadTeachers
