/*
 * Maps classes to their blocks of rows in Wendrix and back, and builds the department and grade
 * chooser entries from grade keys. Class counts come as a list whose element 0 is the grade count
 * and whose later elements give the classes of each grade. perGrade strips element 0 so that
 * ClassOrdinals can work on a plain span of per-grade counts. Both chooser scans stop at the
 * ListEndEntry key.
 */
#include "view/core/ClassAddressing.h"

#include "school/formats/GradeKey.h"
#include "scheduling/core/ClassOrdinals.h"
#include "view/core/ViewTexts.h"

#include <algorithm>

namespace ClassAddressing {

namespace {
// The per-grade counts behind classCounts[0]; with limited, only the first classCounts[0].
std::span<const int> perGrade(const QList<int>& classCounts, bool limited)
{
    // With fewer than two entries there are no per-grade counts, so the span is empty.
    if (classCounts.size() < 2)
        return {};
    qsizetype n = classCounts.size() - 1;
    if (limited)
        n = std::clamp<qsizetype>(classCounts[0], 0, n);
    // The span points into the list's own storage, so it stays valid only while classCounts is
    // alive and unchanged.
    return {classCounts.constData() + 1, size_t(n)};
}
} // namespace

int RecordOffset(const QList<int>& classCounts, int grade, int classNo, int periodsPerDay)
{
    const int grades = classCounts.value(0);
    // The grade must lie below both the declared count and the list's length, so a list shorter
    // than its declared count is also rejected.
    if (periodsPerDay < 1 || grade < 0 || grade >= grades || grade + 1 >= classCounts.size())
        return -1;
    if (classNo < 1 || classNo > classCounts[grade + 1])
        return -1;
    // The ordinal and classNo are both 1-based, so subtracting 2 gives a 0-based block index. If
    // grade 1 starts at ordinal 4, then class 2 with 8 periods gives (4 + 2 - 2) * 8 = 40.
    return (FirstOrdinalOfGrade(classCounts, grade) + classNo - 2) * periodsPerDay;
}

int Ordinal(int recordOffset, int periodsPerDay)
{
    if (periodsPerDay < 1 || recordOffset < 0)
        return 0;
    // Integer division maps every offset inside a class's block to the same ordinal. With 8
    // periods, offsets 40 to 47 all give 6.
    return recordOffset / periodsPerDay + 1;
}

bool LocateOrdinal(const QList<int>& classCounts, int ordinal, int* grade, int* classNo)
{
    // Using the limited span means list entries beyond the declared grade count never yield a
    // grade.
    const std::span<const int> counts = perGrade(classCounts, true);
    const int g = ClassOrdinals::GradeOfOrdinal(counts, ordinal);
    if (g < 0)
        return false;
    *grade = g;
    *classNo = ordinal - ClassOrdinals::FirstOrdinalOfGrade(counts, g) + 1;
    return true;
}

int FirstOrdinalOfGrade(const QList<int>& classCounts, int grade)
{
    // This uses the unlimited span; RecordOffset already checks the grade against element 0 before
    // calling it.
    return ClassOrdinals::FirstOrdinalOfGrade(perGrade(classCounts, false), grade);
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
    // The no-department entry is added only beside real departments, so when no key has a
    // department the list stays empty.
    if (someWithout && !out.entries.isEmpty())
        out.entries.append(ViewTexts::NoDepartmentEntry);
    // The count is taken before the whole-school entry is appended, and that entry appears only
    // when there are at least two other entries.
    out.count = int(out.entries.size());
    if (out.count > 1)
        out.entries.append(ViewTexts::WholeSchoolEntry);
    return out;
}

QStringList GradeChooserEntries(const QStringList& gradeKeys, const QString& department)
{
    // An empty or no-department choice lists whole keys that lack a department; any other choice
    // lists only the grade part of that department's keys.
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
