/*
 * Holds one load of the rule tables and the four page models built from it; Save gathers the
 * changed pages into one RulesChanges write and then tells the host.
 */
#include "scheduling/core/rules/RulesSession.h"

// m_data is declared before the page models, so the tables are loaded before any model reads them.
RulesSession::RulesSession(CDatabase& db, IRulesHost& host)
    : m_db(db),
      m_host(host),
      m_data(RulesStore::Load(db)),
      m_limits(m_data.subjects, host.MaxAuto()),
      m_forbidden(m_data),
      m_grades(m_data, host.AdjacentDaySwitch()),
      m_teachers(m_data)
{
}

bool RulesSession::Save()
{
    RulesChanges changes;
    if (m_limits.Changed())
        changes.limits = m_limits.StoredLimits();
    if (m_forbidden.Changed())
        changes.forbidden = m_forbidden.Texts();
    if (m_grades.Changed())
        changes.gradeRules = m_grades.Texts();
    // Commit stores the teacher grid on show, so it must run before Teachers() is read.
    const bool teachersChanged = m_teachers.Commit();
    if (teachersChanged)
        changes.teachers = m_teachers.Teachers();
    const int adjacent = m_grades.AdjacentDaySwitch() ? 1 : 0;
    if (adjacent != m_host.AdjacentDaySwitch())
        changes.adjacentDaySwitch = adjacent;
    RulesStore::Save(m_db, changes);

    IRulesHost::Saved saved;
    saved.maxAuto = m_limits.MaxAuto();
    saved.maxAutoChanged = saved.maxAuto != m_host.MaxAuto();
    saved.teacherListsChanged = teachersChanged;
    saved.sameDayList = m_teachers.SameDayList();
    saved.teacherForbiddenList = m_teachers.ForbiddenList();
    // Reached only after the write succeeded; the returned flag ignores the trial count and the
    // adjacent-day switch.
    m_host.ApplySavedRules(saved);
    return m_limits.Changed() || m_forbidden.Changed() || m_grades.Changed() || teachersChanged;
}
