/*
 * Runs the teacher wizard's three page models through a CWizardFlow. The constructor wires the
 * roster's callbacks, so renames reach the other two pages and the delete question can count
 * placed lessons. Open loads all pages and then enters the first step. Next, Back and Finish hand
 * the flow's action list to run, which executes it in one SaveBatch; Next and Back move the step
 * only if that succeeds. enterStep refreshes the entered page from the pages before it.
 */
#include "setup/core/teachers/TeacherWizard.h"

#include "setup/core/teachers/TeacherSaves.h"
#include "setup/core/teachers/TeacherTexts.h"
#include "setup/core/teachers/TeacherWizardHost.h"

#include "platform/core/Database.h"
#include "platform/core/Prompts.h"
#include "school/formats/SharedTexts.h"
#include "school/store/LessonCarry.h"

CTeacherWizard::CTeacherWizard(CDatabase& db, ITeacherWizardHost& host, IPrompts& prompts)
    : m_db(db), m_host(host), m_prompts(prompts)
{
    roster.onRename = [this](const CRenameLog& log) {
        members.ApplyRename(log);
        assignments.ApplyRename(log);
    };
    roster.placedLessons = [this](const QString& name) {
        // The stored lessons name a teacher as the roster was last saved.
        const int renamed = roster.Log().FindRenameByNewName(name);
        try {
            return LessonCarry::CountTeacher(m_db, renamed >= 0 ? roster.Log().Entries()[renamed].oldName : name);
        } catch (const DbError&) {
            // The save reads the rows again and reports what fails there.
            return LessonCarry::Tally{};
        }
    };
}

bool CTeacherWizard::Open(const Options& options)
{
    flow = CWizardFlow(options.editable, options.startAtAssignments);
    roster.editable = members.editable = assignments.editable = options.editable;
    // First-run setup runs with mode 2, which is pre-term scheduling too.
    assignments.preTerm = options.preTermMode != 0;
    assignments.refreshAtOpening = options.startAtAssignments;
    try {
        roster.Load(m_db);
        members.Load(m_db);
        assignments.Load(m_db);
    } catch (const DbError& e) {
        m_prompts.Message(TeacherTexts::LoadFailed.arg(e.message()), HintCaption, IPrompts::Icon::Critical);
        return false;
    }
    assignments.TakeSources(roster.Names(), members.Entries(), members.Texts());
    assignments.Open();
    enterStep();
    return true;
}

void CTeacherWizard::enterStep()
{
    // The entered page is refilled from the current roster, so teachers added or renamed earlier
    // appear in it.
    if (flow.Step() == 1)
        members.RefillCandidates(roster.Names());
    else if (flow.Step() == 2)
        assignments.TakeSources(roster.Names(), members.Entries(), members.Texts());
}

bool CTeacherWizard::run(const QList<CWizardFlow::Action>& actions)
{
    // Declared outside the try, so the totals outlive the batch.
    LessonCarry::Replaced replaced;
    try {
        TeacherSaves::SaveBatch batch(m_db, m_host.ChangeDay());
        for (CWizardFlow::Action action : actions) {
            switch (action) {
            case CWizardFlow::Action::SaveRoster:
                batch.Roster(roster, m_host);
                break;
            case CWizardFlow::Action::StoreMembers:
                // Moves the page's lists into the member model without writing to the database.
                members.StoreMemberList();
                break;
            case CWizardFlow::Action::SaveMembers:
                batch.Members(members, roster);
                break;
            case CWizardFlow::Action::SaveAssignments:
                batch.Assignments(assignments, roster, m_host);
                break;
            }
        }
        batch.Commit();
        replaced = batch.ReplacedLessons();
    } catch (const DbError& e) {
        m_prompts.Message(TeacherTexts::SaveFailed.arg(e.message()), HintCaption, IPrompts::Icon::Critical);
        return false;
    }
    QStringList told;
    // Each total adds its message only when it is nonzero, and all of them are shown in one
    // prompt.
    if (replaced.carried + replaced.emptied > 0)
        told << TeacherTexts::LessonsReplaced.arg(replaced.carried).arg(replaced.emptied);
    if (replaced.untaught > 0)
        told << TeacherTexts::UntaughtLessonsReturned.arg(replaced.untaught);
    if (replaced.dropped > 0)
        told << TeacherTexts::SubjectLessonsDropped.arg(replaced.dropped);
    if (!told.isEmpty())
        m_prompts.Message(told.join(QLatin1Char('\n')), HintCaption);
    return true;
}

bool CTeacherWizard::Next()
{
    // A failed save returns before MoveNext, so the step stays.
    if (!flow.NextEnabled() || !run(flow.NextActions()))
        return false;
    flow.MoveNext();
    enterStep();
    return true;
}

bool CTeacherWizard::Back()
{
    if (!flow.BackEnabled() || !run(flow.BackActions()))
        return false;
    flow.MoveBack();
    enterStep();
    return true;
}

bool CTeacherWizard::Finish()
{
    // Finish saves but never moves the step.
    return flow.FinishEnabled() && run(flow.FinishActions());
}

int CTeacherWizard::ChangeCode() const
{
    return CWizardFlow::ChangeCode(roster.saved, members.saved, assignments.saved);
}
