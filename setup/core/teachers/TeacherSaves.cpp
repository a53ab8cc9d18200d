/*
 * Writes the teacher wizard's pages to the database. A SaveBatch holds one transaction for its
 * whole life, and Roster, Members and Assignments add their writes to it. Each returns at once
 * when its page's changed flag is clear, and otherwise queues a step in m_after that resets the
 * page's flags and updates the host. Commit commits first and only then runs those steps, so a
 * DbError thrown earlier leaves the models and the view untouched. The free Save functions each
 * wrap one page in its own batch, and RebuildWeekPlans rewrites every named teacher's week plan
 * from a list of grade sources.
 */
#include "setup/core/teachers/StoredText.h"
#include "setup/core/teachers/TeacherSaves.h"

#include "setup/core/teachers/AssignedLessons.h"
#include "setup/core/teachers/AssignmentModel.h"
#include "setup/core/teachers/MemberListsModel.h"
#include "setup/core/teachers/RosterModel.h"
#include "setup/core/teachers/TeacherWizardHost.h"

#include "platform/core/Database.h"
#include "school/store/LessonCarry.h"
#include "school/store/NameCarry.h"
#include "school/store/RecordSets.h"

#include <QHash>
#include <QPair>

#include <utility>

namespace TeacherSaves {

namespace {
// Makes the TeacherPlan table hold exactly one row per roster entry, in roster order. For example,
// with stored rows [A, B, C] and entries [A, C]: row 1 already names A and is left alone. Row 2
// becomes C and takes all of C's copied columns. Row 3 is deleted.
void WriteRosterRows(CDatabase& db, const QList<RosterEntry>& entries)
{
    CTeacherPlanSet rows(&db);
    rows.Open();
    // Blank rows are added first so the walk below finds a row for every entry, e.g. 5 stored rows
    // and 7 entries add 2.
    for (int count = rows.GetRecordCount(); count < entries.size(); ++count) {
        rows.AddNew();
        rows.Update();
    }
    rows.MoveFirst();
    for (const RosterEntry& e : entries) {
        // Only a row whose name differs is rewritten, and then every column comes from the entry,
        // so a teacher's data moves with him when rows shift.
        if (rows.m_TeacherName != e.name) {
            rows.Edit();
            rows.m_TeacherName = e.name;
            rows.m_WeekPlan = e.copy.weekPlan;
            rows.m_DisablePos = e.copy.disablePos;
            rows.m_Manager = e.copy.manager;
            rows.m_WantTogether = e.copy.wantTogether;
            rows.m_Email = e.copy.email;
            rows.m_Phone = e.copy.phone;
            rows.m_Memo = e.copy.memo;
            rows.Update();
        }
        rows.MoveNext();
    }
    // Rows left past the last entry belong to no one in the roster.
    for (; !rows.IsEOF(); rows.MoveNext())
        rows.Delete();
    rows.Close();
}

// Reads every named grade row as it is now stored, so the caller sees the renames already written
// in this transaction. A negative class count becomes 0.
QList<GradeAssignmentSource> StoredGrades(CDatabase& db)
{
    QList<GradeAssignmentSource> grades;
    CGradeSet rows(&db);
    rows.Open(CRecordSet::Snapshot);
    for (; !rows.IsEOF(); rows.MoveNext())
        if (!rows.m_GradeName.isEmpty())
            grades.append({rows.m_GradeName, rows.m_GradeMember, qMax(0, int(rows.m_ClassNum))});
    rows.Close();
    return grades;
}
} // namespace

SaveBatch::SaveBatch(CDatabase& db, const QString& changeDate) : m_db(db), m_tx(db), m_changeDate(changeDate) {}

SaveBatch::~SaveBatch() = default;

void SaveBatch::Roster(CRosterModel& roster, ITeacherWizardHost& host)
{
    if (!roster.changed)
        return;
    // Taken by value into the after step, which pushes the grade texts NameCarry rewrote into the
    // host's copies.
    QList<QPair<QString, QString>> renamedGrades;
    WriteRosterRows(m_db, roster.Entries());
    // Placed lessons follow the renames and deletions in the same transaction, so no lesson
    // names a teacher the roster lacks.
    LessonCarry::RenameTeachers(m_db, roster.Log(), m_changeDate);
    if (!roster.MemberRenames().IsEmpty())
        NameCarry::RenameInMemberLists(m_db, roster.MemberRenames());
    if (!roster.GradeRenames().IsEmpty())
        renamedGrades = NameCarry::RenameInGradeAssignments(m_db, roster.GradeRenames());
    // Week plans name classes by teacher and heads by earlier teachers: both follow renames.
    if (!roster.Log().IsEmpty())
        RebuildWeekPlans(m_db, StoredGrades(m_db));
    // Captures roster and host by reference, so both must outlive Commit.
    m_after.append([&roster, &host, renamedGrades] {
        roster.ClearLog();
        roster.changed = false;
        roster.saved = true;
        for (const auto& [key, text] : renamedGrades)
            host.SetGradeAssignment(key, text);
        host.LoadClassTree();
    });
}

void SaveBatch::Members(CMemberListsModel& members, CRosterModel& roster)
{
    if (!members.changed)
        return;
    // Brings the page's current lists into Texts before they are written.
    members.StoreMemberList();
    CObjectSet rows(&m_db);
    rows.Open();
    int i = 0;
    // Course rows and texts advance together, but an unnamed row is skipped without using a text,
    // so the i-th text goes to the i-th named row. The loop stops at whichever list ends first:
    // with 3 texts and 5 named rows, the last 2 rows are left unchanged.
    for (; !rows.IsEOF() && i < members.Texts().size(); rows.MoveNext()) {
        if (rows.m_CourseName.isEmpty())
            continue;
        const QString text = StoredText::EmptyAsDash(members.Texts()[i++]);
        // An unchanged row is not edited.
        if (rows.m_ObjectMember == text)
            continue;
        rows.Edit();
        rows.m_ObjectMember = text;
        rows.Update();
    }
    rows.Close();
    m_after.append([&members, &roster] {
        // The page's texts carry every rename so far: the roster save must not apply them again.
        roster.MemberRenames().Clear();
        members.changed = false;
        members.saved = true;
    });
}

void SaveBatch::Assignments(CAssignmentModel& assignments, CRosterModel& roster, ITeacherWizardHost& host)
{
    if (!assignments.changed)
        return;
    assignments.StoreClassPart();
    assignments.JoinGrade();
    QHash<QString, QString> pending;
    // Only the first text of a repeated key is kept.
    for (const AssignmentGrade& g : assignments.Grades())
        if (!pending.contains(g.key))
            pending.insert(g.key, g.text);
    QList<AssignedLessons::GradeChange> changes;
    CGradeSet rows(&m_db);
    rows.Open();
    // Stops once every pending key has met its row. A key with no stored row is never written.
    for (; !rows.IsEOF() && !pending.isEmpty(); rows.MoveNext()) {
        // Rows are matched by name, so an unnamed row in between shifts nothing.
        const auto it = pending.constFind(rows.m_GradeName);
        if (rows.m_GradeName.isEmpty() || it == pending.constEnd())
            continue;
        // The old text, with "-" read as empty, and the new text let AssignedLessons::Carry move
        // or give back the lessons of the replaced teachers.
        changes.append({rows.m_GradeName, StoredText::DashAsEmpty(rows.m_GradeMember), *it});
        rows.Edit();
        rows.m_GradeMember = StoredText::EmptyAsDash(*it);
        rows.Update();
        pending.erase(it);
    }
    rows.Close();
    const LessonCarry::Replaced replaced = AssignedLessons::Carry(m_db, changes, m_changeDate);
    // Added rather than assigned, so the totals sum over every Assignments call in the batch.
    m_replaced.carried += replaced.carried;
    m_replaced.emptied += replaced.emptied;
    m_replaced.dropped += replaced.dropped;
    m_replaced.untaught += replaced.untaught;
    // Built from the page's sources, not from the rows just written.
    RebuildWeekPlans(m_db, assignments.Sources());
    m_after.append([&assignments, &roster, &host] {
        roster.GradeRenames().Clear();
        assignments.changed = false;
        assignments.saved = true;
        for (const AssignmentGrade& g : assignments.Grades())
            host.SetGradeAssignment(g.key, StoredText::EmptyAsDash(g.text));
    });
}

// If commit throws, m_after keeps its steps and none of them runs.
void SaveBatch::Commit()
{
    m_tx.commit();
    // Emptied before the steps run, so a second Commit runs none of them again.
    const QList<std::function<void()>> after = std::exchange(m_after, {});
    for (const auto& step : after)
        step();
}

void SaveRoster(CDatabase& db, CRosterModel& roster, ITeacherWizardHost& host)
{
    // The default empty changeDate means the carried lessons here record no day.
    SaveBatch batch(db);
    batch.Roster(roster, host);
    batch.Commit();
}

void SaveMembers(CDatabase& db, CMemberListsModel& members, CRosterModel& roster)
{
    SaveBatch batch(db);
    batch.Members(members, roster);
    batch.Commit();
}

void SaveAssignments(CDatabase& db, CAssignmentModel& assignments, CRosterModel& roster,
                     ITeacherWizardHost& host)
{
    SaveBatch batch(db);
    batch.Assignments(assignments, roster, host);
    batch.Commit();
}

// Each named teacher's plan is rebuilt from its stored text and the entries the grades give for
// that name. It is written only where the result differs.
void RebuildWeekPlans(CDatabase& db, const QList<GradeAssignmentSource>& grades)
{
    DbTransaction tx(db);
    CTeacherPlanSet rows(&db);
    rows.Open();
    for (; !rows.IsEOF(); rows.MoveNext()) {
        if (rows.m_TeacherName.isEmpty())
            continue;
        const QString text = RebuiltWeekPlan(rows.m_WeekPlan, CollectWeekPlanEntries(grades, rows.m_TeacherName));
        if (text == rows.m_WeekPlan)
            continue;
        rows.Edit();
        rows.m_WeekPlan = text;
        rows.Update();
    }
    rows.Close();
    tx.commit();
}

} // namespace TeacherSaves
