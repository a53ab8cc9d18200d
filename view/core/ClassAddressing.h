#pragma once

#include <QList>
#include <QString>
#include <QStringList>

// The class rows in Wendrix: every class holds P rows, the classes follow each other by
// ordinal (ClassOrdinals), over the model's class counts.
namespace ClassAddressing {

// (CC[1] + ... + CC[g] + n - 1) * P; -1 for a grade or class number out of range or P < 1.
// classCounts[0] is the grade count, [g+1] the classes of grade g.
int RecordOffset(const QList<int>& classCounts, int grade, int classNo, int periodsPerDay);
// offset / P + 1; 0 when P < 1 or the offset is negative.
int Ordinal(int recordOffset, int periodsPerDay);
// Grade position and class number of a 1-based ordinal; false beyond the last class.
bool LocateOrdinal(const QList<int>& classCounts, int ordinal, int* grade, int* classNo);
// Ordinal of the first class of a grade.
int FirstOrdinalOfGrade(const QList<int>& classCounts, int grade);
// Department (text before the first "^", empty without) and grade part of a grade key.
QString DepartmentOf(const QString& gradeKey);
QString GradePartOf(const QString& gradeKey);

// The department chooser entries and the department count for the grade keys (up to "-1").
struct DepartmentEntries {
    QStringList entries;
    int count = 0;
};
DepartmentEntries DepartmentChooserEntries(const QStringList& gradeKeys);
// Grade chooser entries for a department ("-" or empty: the keys without "^").
QStringList GradeChooserEntries(const QStringList& gradeKeys, const QString& department);

} // namespace ClassAddressing
