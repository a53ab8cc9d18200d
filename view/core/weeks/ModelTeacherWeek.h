#pragma once

#include "view/core/TeacherWeekPort.h"
#include "view/core/weeks/TeacherWeek.h"

class CCourseModel;

// The names of every class as the teacher and room weeks show them: the plain display name (the
// custom name while shown) and the short name of a further class of a combined lesson.
ClassNames ShownClassNames(const CCourseModel& model);

// The teacher week of the view over the timetable model: built from the stored rows of every
// class, saved back item by item through the rows' one write path.
class ModelTeacherWeek : public ITeacherWeek {
public:
    explicit ModelTeacherWeek(CCourseModel& model) : m_model(model) {}

    bool SaveChanges() override;
    void Refresh() override;
    void RecountPlanList() override;

    // Builds the current teacher's week from the rows and shows it; with colours, the cells get
    // their subjects' colour positions (else the last ones stay).
    void Build(bool colours);
    // The week as it was loaded, with the class of every item.
    const TeacherWeek& Loaded() const { return m_loaded; }
    ClassNames Names() const;

private:
    CCourseModel& m_model;
    TeacherWeek m_loaded;
};
