/*
 * Keeps each grade's rule text by key, plus the parsed items of the one shown grade. Edits act
 * only on m_items; storeShown writes them back into m_grades before the shown grade changes, and
 * TextsByKey also folds them in for the save. Load reads from the tables, while Refresh rebuilds
 * the grade list from the subject page, keeping texts across renames. m_changed is set by every
 * successful edit and cleared only by Load.
 */
#include "setup/core/framework/GradeSubjectsModel.h"

#include "platform/core/Prompts.h"
#include "school/formats/SharedTexts.h"
#include "school/store/RecordSets.h"
#include "setup/core/framework/FrameworkTexts.h"
#include "setup/core/framework/SubjectGradeModel.h"

void GradeSubjectsModel::Load(CDatabase& db, int weeklyMaximum)
{
    m_subjects.clear();
    m_grades.clear();
    CObjectSet objects(&db);
    objects.Open(CRecordSet::Snapshot);
    // Names beginning with '^' stay out of m_subjects, so they are never offered to a grade.
    for (; !objects.IsEOF(); objects.MoveNext())
        if (!objects.m_CourseName.isEmpty() && !objects.m_CourseName.startsWith(QLatin1Char('^')))
            m_subjects.append(objects.m_CourseName);
    CGradeSet grades(&db);
    grades.Open(CRecordSet::Snapshot);
    for (; !grades.IsEOF(); grades.MoveNext())
        if (!grades.m_GradeName.isEmpty())
            m_grades.append({grades.m_GradeName, grades.m_GradeObject == EmptyTextMark ? QString() : grades.m_GradeObject});
    m_weeklyMaximum = weeklyMaximum;
    m_changed = false;
    // The first grade is shown, or none (-1) when no row has a name.
    m_shown = m_grades.isEmpty() ? -1 : 0;
    loadShown();
}

void GradeSubjectsModel::Refresh(const SubjectGradeModel& subjectPage, int weeklyCells)
{
    // The current items must reach m_grades before texts is built from it, or the shown grade's
    // unsaved edits would be lost.
    storeShown();
    const QString shownKey = m_shown >= 0 ? m_grades[m_shown].key : QString();
    // A renamed grade shows the subjects it had under its old key.
    QHash<QString, QString> oldKeyOf;
    const QHash<QString, QString> renamed = subjectPage.RenamedKeys();
    for (auto it = renamed.cbegin(); it != renamed.cend(); ++it)
        oldKeyOf.insert(it.value(), it.key());
    QHash<QString, QString> texts;
    for (const Grade& old : m_grades)
        texts.insert(old.key, old.text);
    QList<Grade> grades;
    for (const GradeCount& g : subjectPage.Grades())
        grades.append({g.key, texts.contains(g.key) ? texts.value(g.key) : texts.value(oldKeyOf.value(g.key))});
    m_grades = grades;
    // Subjects are replaced only once the subject page changed them, so an unchanged list keeps
    // what Load read.
    if (subjectPage.SubjectsChanged())
        m_subjects = subjectPage.PlainSubjects();
    m_weeklyMaximum = weeklyCells;
    m_shown = m_grades.isEmpty() ? -1 : 0;
    // The previously shown key is shown again if it remains. A renamed shown grade has a new key,
    // so it falls back to the first grade.
    for (int i = 0; i < m_grades.size(); ++i)
        if (m_grades[i].key == shownKey)
            m_shown = i;
    loadShown();
}

QStringList GradeSubjectsModel::GradeKeys() const
{
    QStringList keys;
    for (const Grade& g : m_grades)
        keys.append(g.key);
    return keys;
}

void GradeSubjectsModel::storeShown()
{
    if (m_shown < 0 || m_shown >= m_grades.size())
        return;
    // An empty item list is stored as empty text rather than as the output of WriteGradeRules.
    m_grades[m_shown].text = m_items.isEmpty() ? QString() : WriteGradeRules(m_items);
}

void GradeSubjectsModel::loadShown()
{
    m_items = m_shown >= 0 ? ReadGradeRules(m_grades[m_shown].text) : QList<GradeRuleItem>();
}

void GradeSubjectsModel::ShowGrade(int index)
{
    // Choosing the grade already shown returns at once, so its unsaved items are not reloaded
    // over.
    if (index < 0 || index >= m_grades.size() || index == m_shown)
        return;
    storeShown();
    m_shown = index;
    loadShown();
}

QStringList GradeSubjectsModel::Available() const
{
    QStringList available;
    for (const QString& subject : m_subjects) {
        bool valid = false;
        for (const GradeRuleItem& item : m_items)
            valid = valid || item.subject == subject;
        if (!valid)
            available.append(subject);
    }
    return available;
}

int GradeSubjectsModel::Total() const
{
    int total = 0;
    for (const GradeRuleItem& item : m_items)
        total += item.weekly.toInt();
    return total;
}

bool GradeSubjectsModel::LessonsUp(int row, IPrompts& prompts)
{
    if (row < 0 || row >= m_items.size())
        return false;
    // At or above the maximum: a week the periods page shortened is already over it.
    if (m_limitCheck && Total() >= m_weeklyMaximum) {
        prompts.Message(FrameworkTexts::WeekFull, HintCaption, IPrompts::Icon::Warning);
        return false;
    }
    const int lessons = m_items[row].weekly.toInt();
    if (lessons + 1 > MaxLessons) {
        prompts.Message(FrameworkTexts::LessonsAbove30, HintCaption, IPrompts::Icon::Warning);
        return false;
    }
    m_items[row].weekly = QString::number(lessons + 1);
    m_changed = true;
    return true;
}

bool GradeSubjectsModel::LessonsDown(int row, IPrompts& prompts)
{
    if (row < 0 || row >= m_items.size())
        return false;
    const int lessons = m_items[row].weekly.toInt();
    // A subject at the minimum of 1 lesson cannot go lower; Remove is the only way to drop it.
    if (lessons - 1 < MinLessons) {
        prompts.Message(FrameworkTexts::LessonsBelow1, HintCaption, IPrompts::Icon::Warning);
        return false;
    }
    m_items[row].weekly = QString::number(lessons - 1);
    m_changed = true;
    return true;
}

bool GradeSubjectsModel::Add(const QString& subject, IPrompts& prompts)
{
    // Refused when no grade is shown, or when the subject is already valid for the grade or is not
    // a known subject.
    if (m_shown < 0 || !Available().contains(subject))
        return false;
    const int total = Total();
    if (total >= m_weeklyMaximum
        && !prompts.YesNo(FrameworkTexts::WeekFullQuestion, FrameworkTexts::WeekFullCaption))
        return false;
    GradeRuleItem item;
    item.subject = subject;
    // The new subject takes the week's remaining lessons, clamped to 1..4. With a maximum of 30: a
    // total of 28 gives 2, a total of 20 gives 4, and a confirmed total of 30 gives 1.
    item.weekly = QString::number(qBound(MinLessons, m_weeklyMaximum - total, MaxNewLessons));
    m_items.append(item);
    m_changed = true;
    return true;
}

void GradeSubjectsModel::Remove(int row)
{
    if (row < 0 || row >= m_items.size())
        return;
    m_items.removeAt(row);
    m_changed = true;
}

bool GradeSubjectsModel::MoveUp(int row)
{
    // Row 0 cannot move up, and MoveDown likewise refuses the last row.
    if (row <= 0 || row >= m_items.size())
        return false;
    m_items.swapItemsAt(row, row - 1);
    m_changed = true;
    return true;
}

bool GradeSubjectsModel::MoveDown(int row)
{
    if (row < 0 || row + 1 >= m_items.size())
        return false;
    m_items.swapItemsAt(row, row + 1);
    m_changed = true;
    return true;
}

QHash<QString, QString> GradeSubjectsModel::TextsByKey() const
{
    QHash<QString, QString> texts;
    for (int i = 0; i < m_grades.size(); ++i)
        texts.insert(m_grades[i].key, m_grades[i].text);
    // The shown grade's live items replace its stored text, because storeShown runs only when the
    // shown grade changes.
    if (m_shown >= 0)
        texts.insert(m_grades[m_shown].key, m_items.isEmpty() ? QString() : WriteGradeRules(m_items));
    return texts;
}
