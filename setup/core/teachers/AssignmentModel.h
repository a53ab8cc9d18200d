#pragma once

#include "school/formats/WeekPlanText.h"

#include <QList>
#include <QString>
#include <QStringList>

#include <optional>

class CDatabase;
class CRenameLog;
class IPrompts;

// One grade of the class assignment page.
struct AssignmentGrade {
    QString key;
    int classCount = 0;     // as stored; a grade of 0 classes has only its whole-grade part
    QString rules;          // GradeObject, "-" read as empty: the template
    QString text;           // GradeMember, "-" read as empty, then as joined
};

// The class assignment page: per grade and class, who teaches each template subject and how
// many periods a week; candidates, automatic dealing and rebuilds from the template.
class CAssignmentModel {
public:
    enum Chooser { Recommended = 0, SubjectAll = 1, WholeSchool = 2 };
    // Item texts wider than this are shown whole in a message on a double-click.
    static constexpr int ShowWholeWidth = 44;
    static constexpr int DefaultPeriods = 6;

    void Load(CDatabase& db);
    // The roster names and the member page's subjects with their member texts.
    void TakeSources(const QStringList& roster, const QStringList& subjects, const QStringList& memberTexts);
    // Selects the first grade; with refreshAtOpening every grade is rebuilt from its template.
    void Open();

    const QList<AssignmentGrade>& Grades() const { return m_grades; }
    int CurrentGrade() const { return m_grade; }
    int CurrentClass() const { return m_class; }
    const QStringList& Parts() const { return m_parts; }
    const QStringList& Items() const { return m_items; }
    int SelectedItem() const { return m_item; }
    const QStringList& Candidates() const { return m_candidates; }
    int SelectedCandidate() const { return m_candidate; }
    Chooser CurrentChooser() const { return m_chooser; }
    bool Joint() const { return m_joint; }
    // "全年级" (or "年级" above 11 classes), then the class numbers.
    QStringList ClassLines() const;
    // The grade texts as the week plan rebuild reads them.
    QList<GradeAssignmentSource> Sources() const;

    bool CanEdit() const { return editable && preTerm; }
    bool CanAutoAssign() const { return CanEdit() && m_grade >= 0 && m_class == 0; }
    bool CanEditClassItem() const { return CanEdit() && m_class > 0 && m_item >= 0; }
    bool CanJoint() const { return CanEdit() && m_class > 0; }

    void SelectGrade(int grade);
    void SelectClass(int cls);
    void SelectItem(int item);
    void SelectCandidate(int line) { m_candidate = line; }
    void SetChooser(Chooser chooser);
    void SetJoint(bool on) { m_joint = on && CanJoint(); }

    // A double-click on a candidate: sets, adds (whole grade, joint teaching) or removes the
    // teachers of the selected item.
    void CandidateDoubleClicked(int line, IPrompts& prompts);
    // A double-click on an item of the whole grade shows a long item whole.
    void ItemDoubleClicked(int line, IPrompts& prompts) const;
    // "学科删除": asks, then removes the selected item from the class.
    bool DeleteItem(IPrompts& prompts);
    // "课时调整": the dialog's prompt and start value for the selected item.
    struct PeriodQuestion {
        QString prompt;
        int start = DefaultPeriods;
    };
    std::optional<PeriodQuestion> PeriodQuestionForItem() const;
    void SetItemPeriods(int periods);
    // "刷新": asks (unless refreshing at opening), then rebuilds the selected class or every class
    // of the grade from the template, keeping the teachers of the items that stay.
    bool Refresh(IPrompts& prompts);
    void RefreshAllGrades();
    // "自动分配": asks, then deals every subject's whole-grade teachers out to the classes.
    bool AutoAssign(IPrompts& prompts);

    // The item box into the current part, and the parts into the current grade's text.
    void StoreClassPart();
    void JoinGrade();
    // Applies a rename or deletion of the roster page to the texts, parts and boxes at once.
    void ApplyRename(const CRenameLog& log);

    bool changed = false;
    bool saved = false;
    bool editable = true;
    bool preTerm = true;
    bool refreshAtOpening = false;

private:
    void split();
    void showItems();
    void fillCandidates();
    void offerCandidates(const QStringList& names);
    void takeCandidate(const QString& name);
    void addItemTeacher();
    void setItemTeacher();
    void rebuildFromTemplate();
    int subjectIndex(const QString& subject) const;
    bool teacherInOtherGrade(const QString& name) const;
    QString itemText() const;

    QList<AssignmentGrade> m_grades;
    QStringList m_roster;
    QStringList m_subjects;
    QStringList m_memberTexts;
    int m_grade = -1;
    int m_class = 0;
    QStringList m_parts;
    QStringList m_items;
    int m_item = -1;
    QStringList m_candidates;
    int m_candidate = -1;
    Chooser m_chooser = Recommended;
    bool m_joint = false;
};
