/*
 * Keeps the wizard's step between 0 and LastStep. It derives the caption, the enabled buttons and
 * the save actions of each move from the step, the editable form and the auto-save switch.
 */
#include "setup/core/teachers/WizardFlow.h"

#include "setup/core/teachers/TeacherTexts.h"

// A framework change opens straight at the assignment step.
CWizardFlow::CWizardFlow(bool editable, bool startAtAssignments)
    : m_step(startAtAssignments ? LastStep : 0), m_editable(editable), m_startAtAssignments(startAtAssignments)
{
}

QString CWizardFlow::Caption() const
{
    switch (m_step) {
    case 0:
        return m_editable ? TeacherTexts::RosterCaption : TeacherTexts::RosterBrowseCaption;
    case 1:
        return m_editable ? TeacherTexts::MembersCaption : TeacherTexts::MembersBrowseCaption;
    default:
        return m_editable ? TeacherTexts::AssignmentsCaption : TeacherTexts::AssignmentsBrowseCaption;
    }
}

QList<CWizardFlow::Action> CWizardFlow::NextActions() const
{
    // Leaving step 1 always at least stores the member lists into the model, so step 2 sees them.
    // It saves them only with auto-save on. Leaving step 0 saves the roster only with auto-save
    // on.
    if (m_step == 0 && m_autoSave)
        return {Action::SaveRoster};
    if (m_step == 1)
        return {m_autoSave ? Action::SaveMembers : Action::StoreMembers};
    return {};
}

// Without auto-save, going back does nothing, not even storing the member lists.
QList<CWizardFlow::Action> CWizardFlow::BackActions() const
{
    if (!m_autoSave)
        return {};
    if (m_step == 2)
        return {Action::SaveAssignments};
    if (m_step == 1)
        return {Action::SaveMembers};
    return {};
}

void CWizardFlow::MoveNext()
{
    if (m_step < LastStep)
        ++m_step;
}

void CWizardFlow::MoveBack()
{
    if (m_step > 0)
        --m_step;
}

QList<CWizardFlow::Action> CWizardFlow::FinishActions() const
{
    // All three saves are listed; each one returns at once when its page is unchanged.
    if (m_editable)
        return {Action::SaveRoster, Action::SaveMembers, Action::SaveAssignments};
    if (m_startAtAssignments)
        return {Action::SaveAssignments};
    return {};
}

int CWizardFlow::ChangeCode(bool rosterSaved, bool membersSaved, bool assignmentsSaved)
{
    // One decimal digit per page. For example, roster and assignments saved give 1 + 100 = 101.
    return (rosterSaved ? 1 : 0) + (membersSaved ? 10 : 0) + (assignmentsSaved ? 100 : 0);
}
