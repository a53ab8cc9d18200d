/*
 * Finds where a subject name is still used in the stored school. Of scans GradeSet subjects and
 * per-class assignments, then TeacherPlan week plans, then counts placed lessons through
 * LessonCarry. Each snapshot set is closed before the next is opened. StoredNamesNotIn lists the
 * CourseSet names that the kept list lacks.
 */
#include "school/store/SubjectUses.h"

#include "platform/core/Database.h"
#include "school/formats/AssignmentItem.h"
#include "school/formats/GradeAssignmentText.h"
#include "school/formats/GradeRuleText.h"
#include "school/formats/WeekPlanText.h"
#include "school/store/LessonCarry.h"
#include "school/store/RecordSets.h"

namespace SubjectUses {

namespace {
bool GradeNames(const CGradeSet& grade, const QString& name)
{
    if (ReadGradeSubjects(grade.m_GradeObject).contains(name))
        return true;
    // Assignment parts 0 through ClassNum are checked; a negative ClassNum still checks part 0.
    for (int k = 0; k <= qMax(0, int(grade.m_ClassNum)); ++k)
        for (const QString& item : SplitAssignmentPart(GradeAssignmentPart(grade.m_GradeMember, k)))
            if (ReadAssignmentItem(item).subject == name)
                return true;
    return false;
}
} // namespace

Uses Of(CDatabase& db, const QString& name)
{
    Uses uses;
    if (name.isEmpty())
        return uses;
    CGradeSet grades(&db);
    grades.Open(CRecordSet::Snapshot);
    // A grade key is listed only once, even when several rows share it.
    for (; !grades.IsEOF(); grades.MoveNext())
        if (!grades.m_GradeName.isEmpty() && !uses.grades.contains(grades.m_GradeName) && GradeNames(grades, name))
            uses.grades << grades.m_GradeName;
    grades.Close();

    CTeacherPlanSet teachers(&db);
    teachers.Open(CRecordSet::Snapshot);
    for (; !teachers.IsEOF(); teachers.MoveNext()) {
        if (teachers.m_TeacherName.isEmpty())
            continue;
        for (const WeekPlanEntry& e : ReadWeekPlan(teachers.m_WeekPlan))
            if (ReadAssignmentItem(e.head).subject == name) {
                uses.teachers << teachers.m_TeacherName;
                break;
            }
    }
    teachers.Close();

    uses.placed = LessonCarry::CountSubject(db, name).lessons;
    return uses;
}

QStringList StoredNamesNotIn(CDatabase& db, const QStringList& kept)
{
    QStringList gone;
    CObjectSet objects(&db);
    objects.Open(CRecordSet::Snapshot);
    // The comparison with kept is case-sensitive, and a name held by several rows is listed once.
    for (; !objects.IsEOF(); objects.MoveNext())
        if (!objects.m_CourseName.isEmpty() && !kept.contains(objects.m_CourseName)
            && !gone.contains(objects.m_CourseName))
            gone << objects.m_CourseName;
    objects.Close();
    return gone;
}

} // namespace SubjectUses
