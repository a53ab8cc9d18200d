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
    int classNo = 1;
    if (viewMode == ViewMode::Class) {
        if (classChooser.current < 0)
            return -1;
        classNo = classChooser.current + 1;
    }
    return RecordOffset(classCounts, gradeIndex, classNo, periodsPerDay);
}

int CCourseModel::GetRecordOffsetOf(const QString& plainName)
{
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
            const int at = int(leftPane->ClassNamesOfGrade(key).indexOf(rest.trimmed()));
            if (at >= 0)
                classNo = at + 1;
        }
    }
    if (viewMode == ViewMode::Subject)
        classNo = 1;
    const int offset = RecordOffset(classCounts, grade, classNo, periodsPerDay);
    if (offset >= 0)
        gradeIndex = grade;
    return offset;
}

int CCourseModel::GetShownClassOrdinal() const
{
    return Ordinal(recordOffset, periodsPerDay);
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
    return key + QLatin1Char('.') + number + (plain ? QString() : ViewTexts::ClassNameSuffix);
}

QString CCourseModel::GetClassPlainName(int ordinal) const
{
    int grade = 0, classNo = 0;
    if (!LocateOrdinal(classCounts, ordinal, &grade, &classNo))
        return QString();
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
    for (int g = 0; g < gradeKeys.size() && gradeKeys[g] != ViewTexts::ListEndEntry; ++g)
        if (gradeKeys[g] == key)
            return g;
    return -1;
}

QString CCourseModel::CurrentGradeKey() const
{
    const QString dept = departmentChooser.text();
    const QString grade = gradeChooser.text();
    if (dept.isEmpty() || dept == ViewTexts::NoDepartmentEntry || dept == ViewTexts::WholeSchoolEntry)
        return grade;
    return GradeKey(dept, grade).ToString();
}

int CCourseModel::GetCurrentGradeIndex() const
{
    return FindGradeIndex(CurrentGradeKey());
}

QString CCourseModel::GetScopeKey() const
{
    switch (scopeLevel) {
    case ScopeLevel::School: return ViewTexts::WholeSchoolScopeKey;
    case ScopeLevel::Department: return departmentChooser.text();
    case ScopeLevel::Grade: return GradeKey(departmentChooser.text(), gradeChooser.text()).ToString();
    case ScopeLevel::Class: break;
    }
    return departmentChooser.text() + QLatin1Char('^') + gradeChooser.text() + QLatin1Char('.') + classChooser.text();
}

void CCourseModel::SplitGradeAssignment(int grade)
{
    classParts = QStringList{QString()} + ::SplitGradeAssignment(gradeMembers.value(grade), ClassCountOf(grade),
                                                                     MissingClassPart::Empty);
}

void CCourseModel::ReplaceClassNumberWithName(QString& line) const
{
    if (!leftPane)
        return;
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
    line = head + QLatin1Char('.') + leftPane->GetClassNameAt(key, classNo) + line.mid(gt);
}

QString CCourseModel::GetClassCellPart(const QString& plainName, int period, int day, int code)
{
    const int offset = GetRecordOffsetOf(plainName);
    if (!db || offset < 0 || period < 1 || period > periodsPerDay || day < 1 || day > 7)
        return QString();
    TimetableRow row;
    try {
        if (!TimetableRows::ReadAt(*db, offset + period - 1, &row))
            return QString();
    } catch (const DbError&) {
        return QString();
    }
    return ExtractDescriptorPart(row.day[day - 1], code);
}

// ---------------- choosers ----------------

void CCourseModel::FillDepartmentCombo()
{
    if (gradeKeys.value(0, ViewTexts::ListEndEntry) == ViewTexts::ListEndEntry)
        return;
    const DepartmentEntries d = DepartmentChooserEntries(gradeKeys);
    departmentChooser.entries = d.entries;
    departmentChooser.current = d.entries.isEmpty() ? -1 : 0;
    departmentCount = d.count;
    notifyChoosers();
}

void CCourseModel::FillGradeComboForDepartment()
{
    gradeChooser.entries = GradeChooserEntries(gradeKeys, departmentChooser.text());
    gradeChooser.current = gradeChooser.entries.isEmpty() ? -1 : 0;
    const int g = GetCurrentGradeIndex();
    if (g >= 0)
        gradeIndex = g;
    notifyChoosers();
}

void CCourseModel::FillGradesWithoutDepartment()
{
    gradeChooser.entries = GradeChooserEntries(gradeKeys, QString());
    gradeChooser.current = gradeChooser.entries.isEmpty() ? -1 : 0;
    const int g = GetCurrentGradeIndex();
    if (g >= 0)
        gradeIndex = g;
    notifyChoosers();
}

void CCourseModel::ListClassesOfGrade()
{
    classChooser.clear();
    if (customNamesShown && leftPane) {
        classChooser.entries = leftPane->ClassNamesOfGrade(CurrentGradeKey());
    } else {
        for (int n = 1; n <= ClassCountOf(gradeIndex); ++n)
            classChooser.entries.append(QString::number(n));
    }
    if (!treeFollow && !classChooser.entries.isEmpty())
        classChooser.current = 0;
    notifyChoosers();
}

void CCourseModel::refillGrades()
{
    const QString dept = departmentChooser.text();
    if (dept.isEmpty() || dept == ViewTexts::NoDepartmentEntry)
        FillGradesWithoutDepartment();
    else
        FillGradeComboForDepartment();
}

// ---------------- scopes ----------------

void CCourseModel::EnterClassScope()
{
    if (scopeLevel == ScopeLevel::Class)
        return;
    if (!AskSaveChanges())
        return;
    if (classChooser.count() > 0)
        classChooser.current = 0;
    viewMode = ViewMode::Class;
    scopeLevel = ScopeLevel::Class;
    SetViewMode(ViewMode::Class);
    LoadClassTimetable(-1);
    SplitGradeAssignment(gradeIndex);
    RefillPlanList();
}

void CCourseModel::EnterGradeScope()
{
    if (!AskSaveChanges())
        return;
    if (classChooser.count() > 0)
        classChooser.current = 0;
    scopeLevel = ScopeLevel::Grade;
    SetViewMode(viewMode);
    LoadClassTimetable(RecordOffset(classCounts, gradeIndex, 1, periodsPerDay));
    if (viewMode == ViewMode::Teacher || viewMode == ViewMode::Class) {
        FillSubjectPlanList();
    } else {
        clearStatus();
        planList.clear();
        const QStringList subjectsOfGrade = PlanLines::GradeSubjects(gradeRules.value(GetCurrentGradeIndex()));
        planList.lines = subjectsOfGrade;
        notifyPlanList();
    }
}

void CCourseModel::EnterSchoolScope()
{
    if (!AskSaveChanges())
        return;
    if (departmentCount > 1)
        departmentChooser.select(ViewTexts::WholeSchoolEntry);
    scopeLevel = ScopeLevel::School;
    SetViewMode(viewMode);
    // Loading at scope 0 keeps only the school's unified cells and empties the plan list.
    LoadClassTimetable(RecordOffset(classCounts, gradeIndex, 1, periodsPerDay));
    FillSubjectPlanList();
}

void CCourseModel::SwitchToClassView()
{
    if (!AskSaveChanges())
        return;
    const bool wasClassView = viewMode == ViewMode::Class;
    viewMode = ViewMode::Class;
    if (wasClassView) {
        notifyWeek();
    } else {
        SetViewMode(ViewMode::Class);
        EnterClassScope();
    }
    contextCell.col = 0;
}

void CCourseModel::OnSelChangeDepartmentCombo(int index)
{
    if (!AskSaveChanges())
        return;
    departmentChooser.current = index >= 0 && index < departmentChooser.count() ? index : -1;
    if (departmentCount > 1 && departmentChooser.text() == ViewTexts::WholeSchoolEntry) {
        EnterSchoolScope();
    } else {
        if (scopeLevel == ScopeLevel::School)
            scopeLevel = ScopeLevel::Department;
        SetViewMode(viewMode);
        refillGrades();
        OnSelChangeGradeCombo(gradeChooser.current);
    }
    SyncClassTreeSelection();
}

void CCourseModel::OnSelChangeGradeCombo(int index)
{
    if (!AskSaveChanges())
        return;
    gradeChooser.current = index >= 0 && index < gradeChooser.count() ? index : -1;
    const int g = GetCurrentGradeIndex();
    if (g < 0)
        return;
    gradeIndex = g;
    ListClassesOfGrade();
    // With no class chosen (following a tree selection) nothing is loaded: the caller loads
    // the class it wants.
    LoadClassTimetable(-1);
    SplitGradeAssignment(gradeIndex);
    RefillPlanList();
    SyncClassTreeSelection();
}

void CCourseModel::OnSelChangeClassCombo(int index)
{
    if (!AskSaveChanges())
        return;
    classChooser.current = index >= 0 && index < classChooser.count() ? index : -1;
    LoadClassTimetable(-1);
    RefillPlanList();
    if (checkMode != 1)
        SyncClassTreeSelection();
}

void CCourseModel::OnSelChangeTeacherCombo(int index)
{
    if (teacherChooser.count() == 0)
        return;
    if (index < 0 || index >= teacherChooser.count())
        index = 0;
    teacherChooser.current = index;
    currentTeacher = teacherChooser.text();
    if (FindTeacherRecord(currentTeacher)) {
        treeSyncGuard = 1;
        if (teacherWeek)
            teacherWeek->Refresh();
        if (leftPane)
            leftPane->SelectTeacherItem(currentTeacher);
        treeSyncGuard = 0;
    } else {
        currentTeacher.clear();
    }
}

struct CCourseModel::ClassTarget {
    int position = -1;     // SelectClassFromTree
    QString text;          // SelectClassByName
    bool byName = false;
};

bool CCourseModel::selectClass(const QString& gradeText, const ClassTarget& target)
{
    if (treeSyncGuard)
        return false;
    if (!AskSaveChanges())
        return false;
    if (gradeText == ViewTexts::WholeSchoolEntry) {
        EnterSchoolScope();
        return scopeLevel == ScopeLevel::School;
    }
    const QString dept = DepartmentOf(gradeText);
    const QString grade = GradePartOf(gradeText);
    const int oldDept = departmentChooser.current;
    // A grade without a department sits under the "-" entry.
    departmentChooser.select(dept.isEmpty() ? ViewTexts::NoDepartmentEntry : dept);
    bool changed = departmentChooser.current != oldDept;
    if (changed)
        refillGrades();
    const int oldGrade = gradeChooser.current;
    gradeChooser.select(grade);
    changed = changed || gradeChooser.current != oldGrade;

    const bool wholeGrade = target.byName ? target.text.isEmpty() : target.position < 0;
    if (wholeGrade) {
        const int g = GetCurrentGradeIndex();
        if (g < 0)
            return false;
        gradeIndex = g;
        ListClassesOfGrade();
        EnterGradeScope();
        return scopeLevel == ScopeLevel::Grade;
    }
    if (changed) {
        treeFollow = 1;
        OnSelChangeGradeCombo(gradeChooser.current);
        treeFollow = 0;
    }
    EnterClassScope();
    if (target.byName) {
        if (classChooser.select(target.text) < 0)
            return false;
    } else {
        classChooser.current = target.position < classChooser.count() ? target.position : -1;
        if (classChooser.current < 0)
            return false;
    }
    const int offset = GetRecordOffsetOf(gradeText + QLatin1Char('.') + QString::number(classChooser.current + 1));
    if (offset == -1 || !LoadClassTimetable(offset))
        return false;
    RefillPlanList();
    return true;
}

void CCourseModel::SelectClassFromTree(const QString& gradeText, int classPosition)
{
    ClassTarget t;
    t.position = classPosition;
    selectClass(gradeText, t);
    notifyChoosers();
}

bool CCourseModel::SelectClassByName(const QString& gradeText, const QString& classText)
{
    if (treeSyncGuard)
        return false;
    ClassTarget t;
    t.text = classText;
    t.byName = true;
    const bool shown = selectClass(gradeText, t);
    notifyChoosers();
    SyncClassTreeSelection();
    return shown;
}

void CCourseModel::SyncClassTreeSelection()
{
    if (treeFollow || !leftPane)
        return;
    const QString classText = scopeLevel == ScopeLevel::Class ? classChooser.text() : QString();
    treeSyncGuard = 1;
    leftPane->SelectClassItem(CurrentGradeKey(), classText);
    treeSyncGuard = 0;
}
