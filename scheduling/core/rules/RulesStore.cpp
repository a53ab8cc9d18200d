/*
 * Reads the subject, grade and teacher tables and the framework settings into RulesData, turning
 * the stored empty mark into an empty string. Save writes a RulesChanges back by walking each
 * table and matching rows by name, turning empty strings back into the mark and editing only rows
 * whose values differ. Every table is written inside one transaction that commits only after all
 * parts are written.
 */
#include "scheduling/core/rules/RulesStore.h"

#include "platform/core/Database.h"
#include "school/formats/SharedTexts.h"
#include "school/store/RecordSets.h"
#include "school/store/SettingsRows.h"

#include <algorithm>

namespace {

QString DashAsEmpty(const QString& text)
{
    return text == EmptyTextMark ? QString() : text;
}

QString EmptyAsDash(const QString& text)
{
    return text.isEmpty() ? EmptyTextMark : text;
}

bool IsGroupName(const QString& name)
{
    return name.startsWith(QLatin1Char('^'));
}

void SaveSubjects(CDatabase& db, const RulesChanges& changes)
{
    // The subjects table holds both the limits and the forbidden cells, so one pass serves both
    // and is skipped when neither changed.
    if (!changes.limits && !changes.forbidden)
        return;
    CObjectSet set(&db);
    set.Open(CRecordSet::Table);
    for (; !set.IsEOF(); set.MoveNext()) {
        const QString name = set.m_CourseName;
        if (name.isEmpty())
            continue;
        // Each row starts from its stored values, so a name missing from a hash keeps that field
        // as it is.
        qint16 limit = set.m_ObjectHeight;
        QString forbidden = set.m_NoSetPosition;
        // Teacher groups have no simultaneous limit of their own on the page.
        if (changes.limits && !IsGroupName(name) && changes.limits->contains(name))
            limit = qint16(changes.limits->value(name));
        if (changes.forbidden && changes.forbidden->contains(name))
            forbidden = EmptyAsDash(changes.forbidden->value(name));
        // Unchanged rows are not edited; rows sharing a name all get the same values.
        if (limit == set.m_ObjectHeight && forbidden == set.m_NoSetPosition)
            continue;
        set.Edit();
        set.m_ObjectHeight = limit;
        set.m_NoSetPosition = forbidden;
        set.Update();
    }
    set.Close();
}

void SaveGrades(CDatabase& db, const QHash<QString, QString>& texts)
{
    CGradeSet set(&db);
    set.Open(CRecordSet::Table);
    for (; !set.IsEOF(); set.MoveNext()) {
        if (set.m_GradeName.isEmpty() || !texts.contains(set.m_GradeName))
            continue;
        const QString text = EmptyAsDash(texts.value(set.m_GradeName));
        if (text == set.m_GradeObject)
            continue;
        set.Edit();
        set.m_GradeObject = text;
        set.Update();
    }
    set.Close();
}

void SaveTeachers(CDatabase& db, const QHash<QString, RuleTeacher>& teachers)
{
    CTeacherPlanSet set(&db);
    set.Open(CRecordSet::Table);
    for (; !set.IsEOF(); set.MoveNext()) {
        const auto it = teachers.constFind(set.m_TeacherName);
        if (set.m_TeacherName.isEmpty() || it == teachers.constEnd())
            continue;
        // A teacher row is edited only when its cells or its same-day wish differ from the hash
        // entry.
        if (it->disablePos == set.m_DisablePos && it->wantTogether == set.m_WantTogether)
            continue;
        set.Edit();
        set.m_DisablePos = it->disablePos;
        set.m_WantTogether = it->wantTogether;
        set.Update();
    }
    set.Close();
}

} // namespace

namespace RulesStore {

RulesData Load(CDatabase& db)
{
    RulesData data;
    const FrameworkNumbers n = SettingsStore::ReadFramework(db);
    // Negative counts become 0, and the last value is 5 plus the weekend mode clamped to 0..2, so
    // mode 1 gives 6 and mode 9 gives 7.
    data.frame = {std::max(0, n.morning), std::max(0, n.afternoon), std::max(0, n.evening),
                  5 + std::clamp(n.weekendMode, 0, 2)};

    CObjectSet subjects(&db);
    subjects.Open(CRecordSet::Snapshot);
    // Rows with an empty name are skipped in all three tables; the rest, teacher groups included,
    // keep table order.
    for (; !subjects.IsEOF(); subjects.MoveNext())
        if (!subjects.m_CourseName.isEmpty())
            data.subjects.append({subjects.m_CourseName, subjects.m_ObjectHeight, DashAsEmpty(subjects.m_NoSetPosition)});

    CGradeSet grades(&db);
    grades.Open(CRecordSet::Snapshot);
    for (; !grades.IsEOF(); grades.MoveNext())
        if (!grades.m_GradeName.isEmpty())
            data.grades.append({grades.m_GradeName, grades.m_ClassNum, DashAsEmpty(grades.m_GradeObject)});

    CTeacherPlanSet teachers(&db);
    teachers.Open(CRecordSet::Snapshot);
    for (; !teachers.IsEOF(); teachers.MoveNext())
        if (!teachers.m_TeacherName.isEmpty())
            data.teachers.append({teachers.m_TeacherName, teachers.m_DisablePos, teachers.m_WantTogether});
    return data;
}

void Save(CDatabase& db, const RulesChanges& changes)
{
    DbTransaction tx(db);
    SaveSubjects(db, changes);
    if (changes.gradeRules)
        SaveGrades(db, *changes.gradeRules);
    if (changes.teachers)
        SaveTeachers(db, *changes.teachers);
    if (changes.adjacentDaySwitch) {
        // The settings are read again inside the transaction and only the adjacent-day value is
        // replaced, so the other framework numbers are written back as read.
        FrameworkNumbers numbers = SettingsStore::ReadFramework(db);
        numbers.adjacentDays = *changes.adjacentDaySwitch;
        SettingsStore::SaveFrameworkNumbers(db, numbers);
    }
    // Nothing is committed unless every step above returned without throwing.
    tx.commit();
}

} // namespace RulesStore
