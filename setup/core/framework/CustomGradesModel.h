#pragma once

#include "setup/core/framework/SchoolDefaults.h"

#include <QList>
#include <QString>
#include <QStringList>

class IPrompts;

// Why a new grade key is refused next to the existing ones: other texts find grades by
// substring search, so no key may hold another.
namespace GradeKeyRules {
enum class Finding { Accepted, Same, HoldsExisting, InsideExisting };
// The first finding against the existing keys, in list order.
Finding Check(const QStringList& existing, const QString& key);
} // namespace GradeKeyRules

// The custom departments and grades dialog: grade keys department "^" grade with class counts,
// and the department names kept in major.txt.
class CustomGradesModel {
public:
    static constexpr int MinClasses = 1;

    CustomGradesModel(const QStringList& departments, const QList<GradeCount>& grades);

    const QStringList& Departments() const { return m_departments; }
    const QStringList& GradeNames() const { return m_gradeNames; }
    const QList<GradeCount>& Grades() const { return m_grades; }
    bool DepartmentsChanged() const { return m_departmentsChanged; }
    bool GradesChanged() const { return m_gradesChanged; }

    // Blanks are removed from both parts; false with a message when a part is empty, holds a
    // reserved character or the key clashes with an existing one.
    bool AddGrade(const QString& department, const QString& grade, IPrompts& prompts);
    // Asks first; true when removed.
    bool DeleteGrade(int row, IPrompts& prompts);
    void DeleteDepartment(int index);
    bool CountUp(int row, IPrompts& prompts);
    bool CountDown(int row, IPrompts& prompts);

private:
    bool stepCount(int row, int step, IPrompts& prompts);

    QStringList m_departments;
    QStringList m_gradeNames;
    QList<GradeCount> m_grades;
    bool m_departmentsChanged = false;
    bool m_gradesChanged = false;
};
