/*
 * Reads the grade table into a School and uses it to strip every class, grade and department the
 * table no longer has from the stored texts. Read fills the School first. Remove then edits the
 * grade rows themselves and walks the week plans, head-teacher classes, forbidden ranges and room
 * departments against that one snapshot, inside a single transaction committed at the end.
 * WeekPlanWithoutGone and ClassNamesWithinCount return their input as it is when nothing is
 * dropped.
 */
#include "school/store/GoneClasses.h"

#include "platform/core/Database.h"
#include "school/formats/ClassNamesText.h"
#include "school/formats/ForbiddenCellText.h"
#include "school/formats/GradeAssignmentText.h"
#include "school/formats/GradeKey.h"
#include "school/formats/SharedTexts.h"
#include "school/formats/WeekPlanText.h"
#include "school/store/RecordSets.h"
#include "school/store/StoredTexts.h"

namespace GoneClasses {

using StoredTexts::Column;

School School::Read(CDatabase& db)
{
    School school;
    CGradeSet rows(&db);
    rows.Open(CRecordSet::Snapshot);
    // Rows without a grade name are not grades and are left out.
    for (; !rows.IsEOF(); rows.MoveNext())
        if (!rows.m_GradeName.isEmpty())
            school.AddGrade(rows.m_GradeName, rows.m_ClassNum);
    rows.Close();
    return school;
}

void School::AddGrade(const QString& key, int classes)
{
    // A key stored twice counts once, with the classes of its first row (the table order).
    if (!m_classes.contains(key))
        m_classes.insert(key, qMax(0, classes));
    // The department is recorded for every row, duplicate keys included; the set keeps each one
    // once.
    m_departments.insert(GradeKey::Parse(key).Department());
}

bool School::HasClass(const QString& className) const
{
    const qsizetype dot = className.lastIndexOf(QLatin1Char('.'));
    bool ok = false;
    // The last '.' splits the key from the number, so a key may hold dots. No dot, or a number
    // that does not parse (such as "x.2a"), gives false.
    const int classNo = dot < 0 ? 0 : className.mid(dot + 1).toInt(&ok);
    return ok && HasClass(className.left(dot), classNo);
}

bool School::HasDepartment(const QString& department) const
{
    // The rooms' NoDepartmentMark is looked up as the empty department.
    return m_departments.contains(department == NoDepartmentMark ? QString() : department);
}

QString WeekPlanWithoutGone(const QString& weekPlan, const School& school)
{
    QList<WeekPlanEntry> kept;
    bool dropped = false;
    for (const WeekPlanEntry& e : ReadWeekPlan(weekPlan)) {
        if (school.HasClass(e.gradeKey, e.classNo))
            kept.append(e);
        else
            dropped = true;
    }
    // When nothing is dropped, the stored text is returned as it is, so "", "-" and unreadable
    // entries are not rewritten; dropping every entry writes "-".
    return dropped ? WriteWeekPlan(kept) : weekPlan;
}

QString ForbiddenRangesWithoutGone(const QString& noSetPosition, const School& school)
{
    return KeepForbiddenRanges(noSetPosition, [&](const QString& range) {
        // A range stays when it is the whole school, a grade key or a plain class name of the
        // school.
        return range == SchoolRange || school.HasGrade(range) || school.HasClass(range);
    });
}

QString ClassNamesWithinCount(const QString& ex1, int classCount)
{
    const QStringList names = ReadClassNames(ex1);
    // A negative count cuts the list to no names.
    return names.size() <= classCount ? ex1 : WriteClassNames(names.mid(0, qMax(0, classCount)));
}

void Remove(CDatabase& db)
{
    DbTransaction tx(db);
    // The school is read once, inside the transaction, so every walk below judges by the same
    // grade rows.
    const School school = School::Read(db);

    CGradeSet grades(&db);
    grades.Open(CRecordSet::Table);
    for (; !grades.IsEOF(); grades.MoveNext()) {
        if (grades.m_GradeName.isEmpty())
            continue;
        const int classes = qMax(0, int(grades.m_ClassNum));
        const QString member = DropClassPartsBeyond(grades.m_GradeMember, classes);
        const QString names = ClassNamesWithinCount(grades.m_Ex1, classes);
        // A row whose texts lose nothing is not edited, so nothing is written for it.
        if (member == grades.m_GradeMember && names == grades.m_Ex1)
            continue;
        grades.Edit();
        grades.m_GradeMember = member;
        grades.m_Ex1 = names;
        grades.Update();
    }
    grades.Close();

    StoredTexts::Walk(db, Column::WeekPlans, [&](const QString& t) { return WeekPlanWithoutGone(t, school); });
    StoredTexts::Walk(db, Column::HeadClasses,
                      [&](const QString& t) { return t.isEmpty() || school.HasClass(t) ? t : QString(); });
    StoredTexts::Walk(db, Column::ForbiddenRanges,
                      [&](const QString& t) { return ForbiddenRangesWithoutGone(t, school); });
    // A room of a department that is gone becomes a public room.
    StoredTexts::Walk(db, Column::RoomDepartments,
                      [&](const QString& t) { return t.isEmpty() || school.HasDepartment(t) ? t : QString(); });
    // Commits only after every column has been walked, so the grade rows and the stored texts
    // change together.
    tx.commit();
}

} // namespace GoneClasses
