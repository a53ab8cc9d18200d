/*
 * Converts between three ways of naming a class: a 1-based ordinal counted across all grades, a
 * plain "key.number" name, and a record offset into the stored timetable rows, where each class
 * fills periodsPerDay rows in a row. The conversions rely on classCounts, gradeKeys and
 * periodsPerDay as LoadFramework leaves them. When customNamesShown is set and a left pane is
 * present, display names swap the class number for the pane's custom name. Other helpers build
 * grade keys and scope keys from the current text of the department, grade and class choosers.
 * GetClassCellPart uses the name-to-offset conversion to read one stored row and extract part of
 * one day's descriptor.
 */
#include "view/core/CourseModel.h"

#include "school/formats/GradeAssignmentText.h"
#include "school/formats/GradeKey.h"
#include "view/core/TeacherWeekPort.h"

#include "platform/core/Database.h"
#include "view/core/ClassAddressing.h"
#include "view/core/LeftPanePort.h"
#include "school/store/TimetableRows.h"
#include "view/core/ViewTexts.h"
#include "school/formats/CellDescriptor.h"

using namespace ClassAddressing;

// ---------------- addressing and names ----------------

int CCourseModel::GetClassRecordOffset() const
{
    int grade = 0, classNo = 0;
    // An ordinal that no longer falls inside any grade's class count gives -1.
    if (!LocateOrdinal(classCounts, GetShownClassOrdinal(), &grade, &classNo))
        return -1;
    return RecordOffset(classCounts, grade, classNo, periodsPerDay);
}

int CCourseModel::GetRecordOffsetOf(const QString& plainName) const
{
    // The grade key is everything before the first dot, and the class part is everything after it.
    const int dot = plainName.indexOf(QLatin1Char('.'));
    if (dot < 0)
        return -1;
    const QString key = plainName.left(dot);
    const QString rest = plainName.mid(dot + 1);
    const int grade = FindGradeIndex(key);
    if (grade < 0)
        return -1;
    bool isNumber = false;
    int classNo = rest.toInt(&isNumber);
    if (!isNumber) {
        // A class line may carry the custom name in place of the number.
        classNo = -1;
        if (customNamesShown && leftPane) {
            // A custom name's position among the grade's names, plus one, is its class number; an
            // unmatched name leaves classNo at -1.
            const int at = int(leftPane->ClassNamesOfGrade(key).indexOf(rest.trimmed()));
            if (at >= 0)
                classNo = at + 1;
        }
    }
    // In subject view the class part is ignored and the grade's first class is addressed.
    if (viewMode == ViewMode::Subject)
        classNo = 1;
    return RecordOffset(classCounts, grade, classNo, periodsPerDay);
}

int CCourseModel::GetShownClassOrdinal() const
{
    // LoadFramework stores recordOffset as (ordinal - 1) * periodsPerDay.
    return Ordinal(recordOffset, periodsPerDay);
}

int CCourseModel::GradeIndex() const
{
    int grade = 0, classNo = 0;
    // Falls back to grade 0 rather than failing.
    return LocateOrdinal(classCounts, GetShownClassOrdinal(), &grade, &classNo) ? grade : 0;
}

QString CCourseModel::GetClassDisplayName(int ordinal, bool plain) const
{
    int grade = 0, classNo = 0;
    if (!LocateOrdinal(classCounts, ordinal, &grade, &classNo))
        return QString();
    const QString key = gradeKeys.value(grade);
    QString number = QString::number(classNo);
    if (customNamesShown && leftPane) {
        const QString custom = leftPane->GetClassNameAt(key, classNo);
        if (!custom.isEmpty())
            number = custom;
    }
    // The custom name replaces the number only when it is non-empty; plain leaves off the suffix.
    return key + QLatin1Char('.') + number + (plain ? QString() : ViewTexts::ClassNameSuffix);
}

QString CCourseModel::GetClassPlainName(int ordinal) const
{
    int grade = 0, classNo = 0;
    if (!LocateOrdinal(classCounts, ordinal, &grade, &classNo))
        return QString();
    // Always uses the number, never a custom name, so LoadFramework can find the shown class again
    // by this name.
    return gradeKeys.value(grade) + QLatin1Char('.') + QString::number(classNo);
}

QString CCourseModel::ShortClassName(const QString& name, bool dropDot) const
{
    QString out = ShortGradeName(name, departmentCount == 1);
    if (dropDot)
        out.remove(QLatin1Char('.'));
    return out;
}

int CCourseModel::FindGradeIndex(const QString& key) const
{
    // The search stops at the ListEndEntry marker, so the marker never matches as a grade.
    for (int g = 0; g < gradeKeys.size() && gradeKeys[g] != ViewTexts::ListEndEntry; ++g)
        if (gradeKeys[g] == key)
            return g;
    return -1;
}

QString CCourseModel::GradeKeyOfEntry(const QString& department, const QString& entry) const
{
    QString dept = department;
    // At school scope the grade chooser still lists the grades of the class on show.
    if (dept == ViewTexts::WholeSchoolEntry)
        dept = DepartmentOf(gradeKeys.value(GradeIndex()));
    // Without a department, the chooser entry is already the grade key.
    if (dept.isEmpty() || dept == ViewTexts::NoDepartmentEntry)
        return entry;
    return GradeKey(dept, entry).ToString();
}

QString CCourseModel::CurrentGradeKey() const
{
    return GradeKeyOfEntry(departmentChooser.text(), gradeChooser.text());
}

int CCourseModel::GetCurrentGradeIndex() const
{
    return FindGradeIndex(CurrentGradeKey());
}

QString CCourseModel::ChoosersClassPlainName() const
{
    const int grade = GetCurrentGradeIndex();
    // classChooser.current is 0-based while class numbers start at 1, hence the bound check
    // against the count and the +1 below.
    if (grade < 0 || classChooser.current < 0 || classChooser.current >= ClassCountOf(grade))
        return QString();
    return gradeKeys.value(grade) + QLatin1Char('.') + QString::number(classChooser.current + 1);
}

QString CCourseModel::GetScopeKey() const
{
    switch (scopeLevel) {
    case ScopeLevel::School: return ViewTexts::WholeSchoolScopeKey;
    case ScopeLevel::Department: return departmentChooser.text();
    case ScopeLevel::Grade: return GradeKey(departmentChooser.text(), gradeChooser.text()).ToString();
    case ScopeLevel::Class: break;
    }
    // At class scope the key joins department, '^', grade, '.' and the class chooser's text.
    return departmentChooser.text() + QLatin1Char('^') + gradeChooser.text() + QLatin1Char('.') + classChooser.text();
}

void CCourseModel::SplitGradeAssignment(int grade)
{
    // The leading empty string makes classParts 1-based, so classParts[n] is the part of class n.
    classParts = QStringList{QString()} + ::SplitGradeAssignment(gradeMembers.value(grade), ClassCountOf(grade),
                                                                     MissingClassPart::Empty);
}

void CCourseModel::ReplaceClassNumberWithName(QString& line) const
{
    if (!leftPane)
        return;
    // Expects "…)key.number>…": the grade key lies between ')' and the dot, and the number lies
    // between the dot and '>'. Lines of any other shape are left unchanged.
    const int gt = line.indexOf(QLatin1Char('>'));
    if (gt < 0)
        return;
    const QString before = line.left(gt);
    const int dot = before.indexOf(QLatin1Char('.'));
    if (dot < 0)
        return;
    const int classNo = before.mid(dot + 1).toInt();
    const QString head = before.left(dot);
    const int paren = head.indexOf(QLatin1Char(')'));
    if (paren < 0)
        return;
    const QString key = head.mid(paren + 1).trimmed();
    // The rebuilt line keeps everything up to the dot and everything from '>' onward; only the
    // number is replaced.
    line = head + QLatin1Char('.') + leftPane->GetClassNameAt(key, classNo) + line.mid(gt);
}

QString CCourseModel::GetClassCellPart(const QString& plainName, int period, int day, int code)
{
    const int offset = GetRecordOffsetOf(plainName);
    // Period and day are both 1-based; days are accepted from 1 to 7.
    if (!db || offset < 0 || period < 1 || period > periodsPerDay || day < 1 || day > 7)
        return QString();
    TimetableRow row;
    try {
        // The row for a period is the class's first row plus period - 1; a failed read or a
        // DbError gives an empty string.
        if (!TimetableRows::ReadAt(*db, offset + period - 1, &row))
            return QString();
    } catch (const DbError&) {
        return QString();
    }
    return ExtractDescriptorPart(row.day[day - 1], code);
}
