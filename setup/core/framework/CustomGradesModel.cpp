/*
 * Edits a working copy of the department list and grade counts for the custom grades dialog and
 * records which of the two lists changed, so the caller knows what to save. AddGrade removes
 * blanks, checks both parts and refuses a key that equals, holds or lies inside an existing key by
 * GradeKeyRules::Check; deletes and count steps change the lists in place.
 */
#include "setup/core/framework/CustomGradesModel.h"

#include "platform/core/Prompts.h"
#include "school/formats/GradeKey.h"
#include "school/formats/TextHelpers.h"
#include "setup/core/framework/FrameworkTexts.h"

namespace GradeKeyRules {

Finding Check(const QStringList& existing, const QString& key)
{
    // The first existing key that clashes decides, in list order; equality is tested first because
    // equal texts also contain each other. E.g. with "Arts^1" stored, "Arts^10" contains it and
    // gives HoldsExisting, while "Arts^" lies inside it and gives InsideExisting.
    for (const QString& old : existing) {
        if (old == key)
            return Finding::Same;
        if (key.contains(old))
            return Finding::HoldsExisting;
        if (old.contains(key))
            return Finding::InsideExisting;
    }
    return Finding::Accepted;
}

} // namespace GradeKeyRules

CustomGradesModel::CustomGradesModel(const QStringList& departments, const QList<GradeCount>& grades)
    : m_departments(departments), m_gradeNames(FrameworkTexts::GradeNames), m_grades(grades)
{
}

bool CustomGradesModel::AddGrade(const QString& department, const QString& grade, IPrompts& prompts)
{
    const QString dept = WithoutBlanks(department);
    const QString name = WithoutBlanks(grade);
    if (dept.isEmpty() || name.isEmpty()) {
        prompts.Message(FrameworkTexts::EmptyGradeFields, HintCaption, IPrompts::Icon::Warning);
        return false;
    }
    // "." "^" "," and the other separators would break the class names and grade texts.
    if (!HasNoReservedChars(dept, true) || !HasNoReservedChars(name, true)) {
        prompts.Message(FrameworkTexts::ReservedName, FrameworkTexts::ReservedCaption, IPrompts::Icon::Warning);
        return false;
    }
    if (!m_gradeNames.contains(name))
        m_gradeNames.append(name);
    if (!m_departments.contains(dept)) {
        m_departments.append(dept);
        // Only a department not yet listed marks the departments as changed.
        m_departmentsChanged = true;
    }
    const QString key = GradeKey(dept, name).ToString();
    QStringList keys;
    for (const GradeCount& g : m_grades)
        keys.append(g.key);
    switch (GradeKeyRules::Check(keys, key)) {
    case GradeKeyRules::Finding::Same:
        prompts.Message(FrameworkTexts::SameGrade, HintCaption, IPrompts::Icon::Warning);
        return false;
    case GradeKeyRules::Finding::HoldsExisting:
        prompts.Message(FrameworkTexts::ContainsGrade, HintCaption, IPrompts::Icon::Warning);
        return false;
    case GradeKeyRules::Finding::InsideExisting:
        prompts.Message(FrameworkTexts::InsideGrade, HintCaption, IPrompts::Icon::Warning);
        return false;
    case GradeKeyRules::Finding::Accepted:
        break;
    }
    // A new grade starts with the default number of classes.
    m_grades.append({key, SchoolDefaults::DefaultClasses});
    m_gradesChanged = true;
    return true;
}

bool CustomGradesModel::DeleteGrade(int row, IPrompts& prompts)
{
    if (row < 0 || row >= m_grades.size())
        return false;
    // The question names the grade's key; No leaves the list unchanged.
    if (!prompts.YesNo(FrameworkTexts::DeleteGradeHead + m_grades[row].key + FrameworkTexts::DeleteGradeTail,
                       FrameworkTexts::DeleteGradeCaption))
        return false;
    m_grades.removeAt(row);
    // Deleting a grade never touches the department list.
    m_gradesChanged = true;
    return true;
}

void CustomGradesModel::DeleteDepartment(int index)
{
    // Out-of-range indices are ignored without a message.
    if (index < 0 || index >= m_departments.size())
        return;
    m_departments.removeAt(index);
    m_departmentsChanged = true;
}

bool CustomGradesModel::CountUp(int row, IPrompts& prompts)
{
    return stepCount(row, +1, prompts);
}

bool CustomGradesModel::CountDown(int row, IPrompts& prompts)
{
    return stepCount(row, -1, prompts);
}

bool CustomGradesModel::stepCount(int row, int step, IPrompts& prompts)
{
    // MinClasses and the ClassesBelow1 text go to GradeCounts::Step; only when it reports success
    // are the grades marked changed.
    if (!GradeCounts::Step(m_grades, row, step, MinClasses, FrameworkTexts::ClassesBelow1, prompts))
        return false;
    m_gradesChanged = true;
    return true;
}
