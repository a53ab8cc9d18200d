#pragma once

#include <QString>

#include <functional>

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
    // The day the lessons carried by a save made now record (yymmdd), as the view decides it;
    // empty where nothing is dated (before the term).
    virtual QString ChangeDay() const { return QString(); }
};

// A host made of two callbacks, for a caller that keeps the view behind its own interface.
class CFunctionWizardHost : public ITeacherWizardHost {
public:
    std::function<void()> loadClassTree;
    std::function<void(const QString& gradeKey, const QString& text)> setGradeAssignment;
    std::function<QString()> changeDay;

    void LoadClassTree() override
    {
        if (loadClassTree)
            loadClassTree();
    }
    void SetGradeAssignment(const QString& gradeKey, const QString& text) override
    {
        if (setGradeAssignment)
            setGradeAssignment(gradeKey, text);
    }
    QString ChangeDay() const override { return changeDay ? changeDay() : QString(); }
};
