#pragma once

#include "setup/core/framework/SchoolDefaults.h"

#include <QHash>
#include <QList>
#include <QString>
#include <QStringList>

class CDatabase;
class IPrompts;

// The first page of the framework dialog: the school type, the subjects and teacher groups
// ("^" first) and the grades with their class counts, edited in memory until the dialog's OK.
class SubjectGradeModel {
public:
    enum GradesState { GradesUnchanged = 0, CountsChanged = 1, GradesReplaced = 2 };
    enum class TypeChoice { Unchanged, Filled, CustomPage };
    enum class AddResult { Added, Empty, Reserved, Exists };

    static constexpr int MinClasses = 0;

    // Non-empty names of CourseSet and named rows of GradeSet, in table order.
    void Load(CDatabase& db, int schoolType);

    int SchoolType() const { return m_schoolType; }
    // The type the chooser shows; the save takes this one.
    int ChosenType() const { return m_chosenType; }
    const QStringList& Subjects() const { return m_subjects; }
    // The subjects without the teacher groups.
    QStringList PlainSubjects() const;
    const QList<GradeCount>& Grades() const { return m_grades; }
    bool SubjectsChanged() const { return m_subjectsChanged; }
    int State() const { return m_gradesState; }
    void SetState(int state) { m_gradesState = state; }
    int TotalClasses() const;
    // The stored grades that stand under a new key (old key to new key), so that their classes
    // keep their weeks and texts; none once a school type replaced the whole list.
    QHash<QString, QString> RenamedKeys() const;

    // The page opens on an empty subject list (a new school): the stored type's defaults are
    // filled as if it had just been chosen. CustomPage: the custom grades page must open.
    TypeChoice FillDefaultsIfEmpty();
    // The user picks a type. CustomPage: open the custom grades page, then AcceptCustomGrades
    // or CancelCustomType.
    TypeChoice ChooseType(int type);
    // The custom grades page ended with OK. fromTypeChoice: it was opened by choosing "其它".
    void AcceptCustomGrades(const QList<GradeCount>& grades, bool fromTypeChoice);
    void CancelCustomType() { m_chosenType = m_schoolType; }

    AddResult AddName(const QString& text, bool asGroup, IPrompts& prompts);
    // Reads a subject list file chosen by the user; false when nothing was added.
    bool ImportFile(const QString& path, IPrompts& prompts);
    // Asks first; true when the subject was removed. A subject or group that stored grades, week
    // plans or placed lessons still use is refused with a message that says where.
    bool DeleteSubject(int index, IPrompts& prompts);
    // false with a message when the count would leave 0..99.
    bool CountUp(int row, IPrompts& prompts);
    bool CountDown(int row, IPrompts& prompts);

private:
    void fillDefaults(int type);
    bool stepCount(int row, int step, IPrompts& prompts);
    // Where the stored school still uses subject; empty when nowhere.
    QString usesOf(const QString& subject) const;

    CDatabase* m_db = nullptr;

    int m_schoolType = 0;
    int m_chosenType = 0;
    QStringList m_subjects;
    QList<GradeCount> m_grades;
    QList<GradeCount> m_storedGrades;   // as loaded
    bool m_typeReplacedGrades = false;
    bool m_subjectsChanged = false;
    int m_gradesState = GradesUnchanged;
};
