#pragma once

#include <QHash>
#include <QSet>
#include <QString>

class CDatabase;

// What the grade table holds decides which classes, grades and departments there are: after a
// change of it, every stored text that names one that is gone lets it go, so no table names what
// the school no longer has. The timetable rows follow the classes through their own re-layout.
namespace GoneClasses {

// The grades of the named GradeSet rows with their class counts (0 and below: no class).
class School {
public:
    static School Read(CDatabase& db);
    void AddGrade(const QString& key, int classes);

    bool HasGrade(const QString& key) const { return m_classes.contains(key); }
    int ClassCount(const QString& key) const { return m_classes.value(key, 0); }
    // A plain class name, grade key "." class number.
    bool HasClass(const QString& className) const;
    bool HasClass(const QString& key, int classNo) const { return classNo >= 1 && classNo <= ClassCount(key); }
    // The rooms' "-" (the grades without a department) is there while such a grade is.
    bool HasDepartment(const QString& department) const;

private:
    QHash<QString, int> m_classes;
    QSet<QString> m_departments;
};

// ---- one text ----
// A week plan without the entries of classes the school lacks, numbered again; "-" when none is
// left. A text that loses nothing is returned as it is.
QString WeekPlanWithoutGone(const QString& weekPlan, const School& school);
// A forbidden-cell text without the segments of grades and classes the school lacks.
QString ForbiddenRangesWithoutGone(const QString& noSetPosition, const School& school);
// The custom class names of a grade (each followed by ",") cut to its classes.
QString ClassNamesWithinCount(const QString& ex1, int classCount);

// One transaction (a savepoint inside the caller's): the week plans, the head teachers'
// classes, the class parts of the grade assignment texts and the custom class names beyond a
// grade's classes, the class and grade ranges of the forbidden cells, and the departments of
// the rooms. Throws DbError.
void Remove(CDatabase& db);

} // namespace GoneClasses
