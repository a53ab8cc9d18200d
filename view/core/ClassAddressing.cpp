#include "view/core/ClassAddressing.h"

#include "school/formats/GradeKey.h"
#include "view/core/ViewTexts.h"

namespace ClassAddressing {

int RecordOffset(const QList<int>& classCounts, int grade, int classNo, int periodsPerDay)
{
    const int grades = classCounts.value(0);
    if (periodsPerDay < 1 || grade < 0 || grade >= grades || grade + 1 >= classCounts.size())
        return -1;
    if (classNo < 1 || classNo > classCounts[grade + 1])
        return -1;
    int before = 0;
    for (int g = 1; g <= grade; ++g)
        before += classCounts[g];
    return (before + classNo - 1) * periodsPerDay;
}

int Ordinal(int recordOffset, int periodsPerDay)
{
    if (periodsPerDay < 1 || recordOffset < 0)
        return 0;
    return recordOffset / periodsPerDay + 1;
}

bool LocateOrdinal(const QList<int>& classCounts, int ordinal, int* grade, int* classNo)
{
    if (ordinal < 1)
        return false;
    int before = 0;
    const int grades = classCounts.value(0);
    for (int g = 0; g < grades && g + 1 < classCounts.size(); ++g) {
        const int count = classCounts[g + 1];
        if (ordinal <= before + count) {
            *grade = g;
            *classNo = ordinal - before;
            return true;
        }
        before += count;
    }
    return false;
}

int FirstOrdinalOfGrade(const QList<int>& classCounts, int grade)
{
    int before = 0;
    for (int g = 1; g <= grade && g < classCounts.size(); ++g)
        before += classCounts[g];
    return before + 1;
}

QString DepartmentOf(const QString& gradeKey)
{
    return GradeKey::Parse(gradeKey).Department();
}

QString GradePartOf(const QString& gradeKey)
{
    return GradeKey::Parse(gradeKey).Grade();
}

DepartmentEntries DepartmentChooserEntries(const QStringList& gradeKeys)
{
    DepartmentEntries out;
    bool someWithout = false;
    for (const QString& key : gradeKeys) {
        if (key == ViewTexts::ListEndEntry)
            break;
        if (!HasDepartment(key)) {
            someWithout = true;
            continue;
        }
        const QString dept = DepartmentOf(key);
        if (!out.entries.contains(dept))
            out.entries.append(dept);
    }
    if (someWithout && !out.entries.isEmpty())
        out.entries.append(ViewTexts::NoDepartmentEntry);
    out.count = int(out.entries.size());
    if (out.count > 1)
        out.entries.append(ViewTexts::WholeSchoolEntry);
    return out;
}

QStringList GradeChooserEntries(const QStringList& gradeKeys, const QString& department)
{
    const bool noDepartment = department.isEmpty() || department == ViewTexts::NoDepartmentEntry;
    QStringList out;
    for (const QString& key : gradeKeys) {
        if (key == ViewTexts::ListEndEntry)
            break;
        if (noDepartment) {
            if (!HasDepartment(key))
                out.append(key);
        } else if (HasDepartment(key) && DepartmentOf(key) == department) {
            out.append(GradePartOf(key));
        }
    }
    return out;
}

} // namespace ClassAddressing
