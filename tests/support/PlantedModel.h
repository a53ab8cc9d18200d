#pragma once

#include "tests/support/ModelFixture.h"
#include "tests/support/PlantedSchool.h"

// The planted school of one grade of three classes in the fixture's database, with blank
// timetable rows.
inline planted::School InstallPlantedGrade(ModelFixture& f)
{
    planted::Options o;
    o.grades = 1;
    o.classesPerGrade = 3;
    o.withRules = false;
    o.seed = 4;
    planted::School ps = planted::Make(o);
    f.setPeriods(4, 3, 0, 0);
    f.addGrades({{ps.school.gradeKeys[0], 3, ps.school.gradeAssignments[0], ps.school.gradeRules[0]}});
    QStringList subjects;
    for (const sched::SubjectEntry& s : ps.school.subjects)
        subjects << s.name;
    f.addSubjects(subjects);
    f.addBlankRows(3 * 7);
    return ps;
}
