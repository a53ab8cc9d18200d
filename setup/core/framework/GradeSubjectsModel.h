#pragma once

#include "school/formats/GradeRuleText.h"

#include <QHash>
#include <QList>
#include <QString>
#include <QStringList>

class CDatabase;
class IPrompts;
class SubjectGradeModel;

// The grade subjects page: for each grade its valid subjects in order of importance with their
// weekly lessons; each subject's rule part travels with it unchanged. The texts are held by
// grade key, so that grades added, removed or moved on the subject page keep their own.
class GradeSubjectsModel {
public:
    static constexpr int MaxLessons = 30;
    static constexpr int MinLessons = 1;
    static constexpr int MaxNewLessons = 4;

    // The subjects of CourseSet (no teacher groups) and the named grades' GradeObject.
    void Load(CDatabase& db, int weeklyMaximum);
    // Takes the subject page's current grades (keeping the texts of keys that remain) and,
    // once they changed, its subjects; the weekly maximum from the periods page.
    void Refresh(const SubjectGradeModel& subjectPage, int weeklyCells);

    QStringList GradeKeys() const;
    int ShownGrade() const { return m_shown; }
    // Stores the shown grade's items, then shows grade index.
    void ShowGrade(int index);
    const QList<GradeRuleItem>& Items() const { return m_items; }
    // Subjects not valid for the shown grade, in subject order.
    QStringList Available() const;
    int Total() const;
    int WeeklyMaximum() const { return m_weeklyMaximum; }
    bool LimitCheck() const { return m_limitCheck; }
    void SetLimitCheck(bool on) { m_limitCheck = on; }
    bool Changed() const { return m_changed; }

    bool LessonsUp(int row, IPrompts& prompts);
    bool LessonsDown(int row, IPrompts& prompts);
    // The subject becomes valid, at the end; asks first when the week is full.
    bool Add(const QString& subject, IPrompts& prompts);
    void Remove(int row);
    bool MoveUp(int row);
    bool MoveDown(int row);

    // Every grade's text by key, the shown grade's current items included.
    QHash<QString, QString> TextsByKey() const;

private:
    struct Grade {
        QString key;
        QString text;   // GradeObject, "-" read as empty
    };
    void storeShown();
    void loadShown();

    QStringList m_subjects;
    QList<Grade> m_grades;
    int m_shown = -1;
    QList<GradeRuleItem> m_items;
    int m_weeklyMaximum = 0;
    bool m_limitCheck = true;
    bool m_changed = false;
};
