#pragma once

#include "scheduling/core/rules/ForbiddenPageModel.h"
#include "scheduling/core/rules/GradeRulesPageModel.h"
#include "scheduling/core/rules/LimitsPageModel.h"
#include "scheduling/core/rules/TeacherRulesPageModel.h"

class CDatabase;

// What the rules dialog needs of the timetable view: the values it starts from, and the view
// taking the saved rules at once so that the next run uses them.
class IRulesHost {
public:
    virtual ~IRulesHost() = default;
    virtual int MaxAuto() const = 0;
    virtual int AdjacentDaySwitch() const = 0;
    // After the tables were committed.
    struct Saved {
        bool maxAutoChanged = false;
        int maxAuto = 0;
        bool teacherListsChanged = false;
        QString sameDayList;
        QString teacherForbiddenList;
    };
    virtual void ApplySavedRules(const Saved& saved) = 0;
};

// The four pages of one run of the rules dialog over one reading of the tables.
class RulesSession {
public:
    // Reads the tables; throws DbError.
    RulesSession(CDatabase& db, IRulesHost& host);

    LimitsPageModel& Limits() { return m_limits; }
    ForbiddenPageModel& Forbidden() { return m_forbidden; }
    GradeRulesPageModel& Grades() { return m_grades; }
    TeacherRulesPageModel& Teachers() { return m_teachers; }
    const sched::Frame& Frame() const { return m_data.frame; }

    // OK: every changed page in one transaction, then the view takes the rules. The result
    // flag: a page's rules changed. A failure throws DbError and changes nothing.
    bool Save();

private:
    CDatabase& m_db;
    IRulesHost& m_host;
    RulesData m_data;
    LimitsPageModel m_limits;
    ForbiddenPageModel m_forbidden;
    GradeRulesPageModel m_grades;
    TeacherRulesPageModel m_teachers;
};
