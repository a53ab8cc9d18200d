#pragma once

#include <QString>

// What the teacher wizard's saves need of the timetable view. The view implements it; tests
// hand in a fake.
class ITeacherWizardHost {
public:
    virtual ~ITeacherWizardHost() = default;
    // The roster changed: reload the class tree, the choosers and the other trees.
    virtual void LoadClassTree() = 0;
    // The stored assignment text of the grade named gradeKey is now text; the view updates its
    // copy of that grade, if it holds it.
    virtual void SetGradeAssignment(const QString& gradeKey, const QString& text) = 0;
};
