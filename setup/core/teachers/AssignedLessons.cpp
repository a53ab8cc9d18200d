/*
 * Moves placed lessons to the teachers named in a grade's new assignment text. Carry reads the
 * school in the form the placement rules need. It then compares each grade's old and new text,
 * class by class and subject by subject, into a list of changes. It loads the stored timetable
 * once and, for each change, lets LessonCarry::ReplaceTeachers give the class's lessons of that
 * subject to the new teachers at every cell the rules leave free. The counts from every change are
 * summed into one result.
 */
#include "setup/core/teachers/AssignedLessons.h"

#include "setup/core/teachers/StoredText.h"

#include "platform/core/Database.h"
#include "scheduling/core/PlacementRules.h"
#include "school/formats/AssignmentItem.h"
#include "school/formats/GradeAssignmentText.h"
#include "school/formats/TeacherRuleText.h"
#include "school/store/RecordSets.h"
#include "school/store/SettingsRows.h"
#include "school/store/StoredTimetable.h"
#include "school/store/TimetableRows.h"
#include "view/core/FrameworkRules.h"

#include <QHash>

namespace AssignedLessons {

namespace {
// One subject of one class whose teachers change.
struct ItemChange {
    // This is the class's position across the whole school: the grade's first ordinal plus the
    // class number minus one.
    int ordinal = 0;
    QString subject;
    QStringList oldTeachers;
    QStringList newTeachers;
    bool dropped = false;   // the class no longer has the subject
};

// The teachers of each subject of a class part.
QHash<QString, QStringList> teachersBySubject(const QString& part)
{
    QHash<QString, QStringList> out;
    for (const QString& text : SplitAssignmentPart(part)) {
        const AssignmentItem item = ReadAssignmentItem(text);
        // Items without a subject are skipped, and when a part names a subject twice, the first
        // item's teachers are kept.
        if (!item.subject.isEmpty() && !out.contains(item.subject))
            out.insert(item.subject, AssignmentItemTeachers(text));
    }
    return out;
}

// What the placement rules read of the school: the classes, the subjects and teacher groups,
// and the teachers' forbidden cells, as the view loads them.
sched::SchoolData readSchool(CDatabase& db)
{
    sched::SchoolData s;
    const FrameworkNumbers n = SettingsStore::ReadFramework(db);
    s.frame = FrameworkRules::Derive(n.morning, n.afternoon, n.evening, n.weekendMode);
    s.schoolType = n.schoolType;
    CGradeSet grades(&db);
    grades.Open(CRecordSet::Snapshot);
    for (; !grades.IsEOF(); grades.MoveNext()) {
        // Grades without a name or without classes are left out of gradeKeys, so a change to such
        // a grade finds no index and is skipped.
        if (grades.m_GradeName.isEmpty() || grades.m_ClassNum <= 0)
            continue;
        s.gradeKeys << grades.m_GradeName;
        s.classCounts << grades.m_ClassNum;
        s.gradeRules << StoredText::DashAsEmpty(grades.m_GradeObject);
        s.gradeAssignments << grades.m_GradeMember;
    }
    grades.Close();
    CObjectSet subjects(&db);
    subjects.Open(CRecordSet::Snapshot);
    for (; !subjects.IsEOF(); subjects.MoveNext())
        if (!subjects.m_CourseName.isEmpty())
            s.subjects.append({subjects.m_CourseName, subjects.m_ObjectMember,
                               StoredText::DashAsEmpty(subjects.m_NoSetPosition), subjects.m_ObjectHeight});
    subjects.Close();
    QList<TeacherRuleSource> teachers;
    CTeacherPlanSet plan(&db);
    plan.Open(CRecordSet::Snapshot);
    for (; !plan.IsEOF(); plan.MoveNext())
        if (!plan.m_TeacherName.isEmpty())
            teachers.append({plan.m_TeacherName, plan.m_DisablePos, plan.m_WantTogether});
    plan.Close();
    s.teacherForbidden = BuildTeacherForbiddenList(teachers);
    return s;
}

// The classes and subjects whose teachers change, by ordinal under the stored grades.
QList<ItemChange> itemChanges(const sched::SchoolData& school, const QList<GradeChange>& grades)
{
    QList<ItemChange> changes;
    for (const GradeChange& g : grades) {
        const int at = int(school.gradeKeys.indexOf(g.key));
        if (at < 0 || g.oldText == g.newText)
            continue;
        const int first = school.firstOrdinalOfGrade(at);
        // Class parts are numbered from 1, so for a grade whose first ordinal is 10, class 3 has
        // ordinal 12.
        for (int c = 1; c <= school.classCounts.value(at); ++c) {
            const QHash<QString, QStringList> before = teachersBySubject(GradeAssignmentPart(g.oldText, c));
            const QHash<QString, QStringList> after = teachersBySubject(GradeAssignmentPart(g.newText, c));
            for (auto it = before.constBegin(); it != before.constEnd(); ++it) {
                const QStringList now = after.value(it.key());
                // Only subjects that had teachers are examined: a subject with none had nobody to
                // replace, and a subject new to the class is not in before.
                if (!it.value().isEmpty() && now != it.value())
                    changes.append({first + c - 1, it.key(), it.value(), now, !after.contains(it.key())});
            }
        }
    }
    return changes;
}
} // namespace

LessonCarry::Replaced Carry(CDatabase& db, const QList<GradeChange>& grades, const QString& changeDate)
{
    LessonCarry::Replaced total;
    // Without placed lessons there is nothing to carry, so the school is not even read.
    if (TimetableRows::Count(db) == 0)
        return total;
    const sched::SchoolData school = readSchool(db);
    const QList<ItemChange> changes = itemChanges(school, grades);
    if (changes.isEmpty())
        return total;
    StoredTimetable stored = StoredTimetable::Load(db, school.classCount(), school.frame.periods());
    sched::PlacementRules rules(school, stored);
    rules.checkMode = sched::AutoRun;
    for (const ItemChange& change : changes) {
        // A cell is free for the new teachers when it is not forbidden to them, not forbidden to
        // their teacher group, and the busy check finds them teaching nothing else there.
        const auto free = [&](int ordinal, int period, int day, const QString& teachers) {
            return !rules.IsForbiddenCell(teachers, period, day) && !rules.CheckTeacherGroupForbidden(period, day, teachers)
                   && rules.CheckTeacherBusy(period, day, ordinal, teachers, change.subject) == 0;
        };
        const LessonCarry::Replaced r = LessonCarry::ReplaceTeachers(db, stored, change.ordinal, change.subject,
                                                                     change.oldTeachers, change.newTeachers, free,
                                                                     changeDate);
        // Carried lessons always add up. The emptied ones go to one of three counts: dropped when
        // the subject left the class, untaught when no new teacher is named, and emptied
        // otherwise.
        total.carried += r.carried;
        // A subject taken from the class, or left without a teacher, replaced nobody: each is
        // told apart from lessons a new teacher could not take.
        (change.dropped ? total.dropped : change.newTeachers.isEmpty() ? total.untaught : total.emptied) += r.emptied;
    }
    return total;
}

} // namespace AssignedLessons
