#pragma once

#include <QString>
#include <QStringList>

class CDatabase;

// Where the stored school still names a subject or teacher group: a name that goes from the
// subject list while one of these holds it would leave the grades, the week plans or the
// timetable naming what is not there.
namespace SubjectUses {

struct Uses {
    QStringList grades;     // grade keys whose subjects or class assignments hold it
    QStringList teachers;   // teachers whose week plan holds it
    int placed = 0;         // placed lessons of it
    bool Any() const { return !grades.isEmpty() || !teachers.isEmpty() || placed > 0; }
};

// Reads the file as it stands (inside the caller's transaction when there is one). Throws DbError.
Uses Of(CDatabase& db, const QString& name);

// The named CourseSet rows, in table order, whose name kept does not hold. Throws DbError.
QStringList StoredNamesNotIn(CDatabase& db, const QStringList& kept);

} // namespace SubjectUses
