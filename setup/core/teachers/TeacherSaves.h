#pragma once

#include "platform/core/Database.h"
#include "school/formats/WeekPlanText.h"
#include "school/store/LessonCarry.h"

#include <QList>

#include <functional>

class CAssignmentModel;
class CDatabase;
class CMemberListsModel;
class CRosterModel;
class ITeacherWizardHost;

// The only writers of the teacher wizard. Each acts only when its page changed, runs in one
// transaction, and clears the page's changed flag and sets its saved flag once committed; a
// database failure throws DbError and leaves the store and the flags as they were.
namespace TeacherSaves {

// The saves of one move of the wizard (Finish, or a page switch with auto-save) in one
// transaction: each page adds its writes, and only the commit clears the pages' changed flags
// and tells the view. Left without Commit (a DbError), nothing is stored and no flag changes.
class SaveBatch {
public:
    // changeDate: the day the carried lessons record in daily management (yymmdd); empty in
    // pre-term scheduling, where nothing is dated.
    explicit SaveBatch(CDatabase& db, const QString& changeDate = QString());
    ~SaveBatch();
    SaveBatch(const SaveBatch&) = delete;
    SaveBatch& operator=(const SaveBatch&) = delete;

    void Roster(CRosterModel& roster, ITeacherWizardHost& host);
    void Members(CMemberListsModel& members, CRosterModel& roster);
    void Assignments(CAssignmentModel& assignments, CRosterModel& roster, ITeacherWizardHost& host);
    void Commit();
    // The placed lessons that followed a class's changed teachers, and those given back.
    const LessonCarry::Replaced& ReplacedLessons() const { return m_replaced; }

private:
    CDatabase& m_db;
    DbTransaction m_tx;
    QList<std::function<void()>> m_after;   // the pages' flags and the view, after the commit
    QString m_changeDate;
    LessonCarry::Replaced m_replaced;
};

// TeacherPlan rows in roster order (a teacher keeps all his columns when rows shift), the
// renames applied to the stored member lists and grade texts, and the week plans rebuilt when
// anyone was renamed or deleted; then the view reloads its trees.
void SaveRoster(CDatabase& db, CRosterModel& roster, ITeacherWizardHost& host);
// ObjectMember of every named CourseSet row, in order.
void SaveMembers(CDatabase& db, CMemberListsModel& members, CRosterModel& roster);
// GradeMember of every listed grade, matched by grade key, the view's copies by key, and every
// teacher's week plan.
void SaveAssignments(CDatabase& db, CAssignmentModel& assignments, CRosterModel& roster,
                     ITeacherWizardHost& host);
// WeekPlan of every named teacher whose rebuilt text differs from the stored one.
void RebuildWeekPlans(CDatabase& db, const QList<GradeAssignmentSource>& grades);

} // namespace TeacherSaves
