#pragma once

#include <QString>

// The key of a grade as the grade table stores it: department "^" grade, or the grade alone in a
// school without departments. Names hold no "^", so the first one separates the two.
class GradeKey {
public:
    GradeKey() = default;
    GradeKey(const QString& department, const QString& grade) : m_department(department), m_grade(grade) {}

    static GradeKey Parse(const QString& key);

    const QString& Department() const { return m_department; }   // "" without a department
    const QString& Grade() const { return m_grade; }
    // department "^" grade; the grade alone without a department.
    QString ToString() const;
    // The key with the grade renamed, under the same department.
    GradeKey WithGrade(const QString& grade) const { return {m_department, grade}; }

private:
    QString m_department;
    QString m_grade;
};

// Whether a grade key holds a department ("^").
bool HasDepartment(const QString& gradeKey);
// A class or grade name in short form: the department dropped when the school has only one,
// else department and grade run together ("初^一.3" gives "一.3" or "初一.3").
QString ShortGradeName(const QString& name, bool oneDepartment);
