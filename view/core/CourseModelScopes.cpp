#include "view/core/CourseModel.h"

#include "school/formats/GradeKey.h"
#include "view/core/ClassAddressing.h"
#include "view/core/LeftPanePort.h"
#include "view/core/TeacherWeekPort.h"
#include "view/core/ViewTexts.h"

using namespace ClassAddressing;

// Every way of reaching a class ends in LoadClassTimetable, which moves the record offset and
// derives the choosers from it: the choosers never pick a class of their own.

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

void CCourseModel::RefillChoosers()
{
    FillDepartmentCombo();
    deriveChoosers();
    deriveTeacherChooser();
    SplitGradeAssignment(GradeIndex());
    notifyChoosers();
}

QStringList CCourseModel::ClassEntriesOf(int grade) const
{
    const int count = ClassCountOf(grade);
    QStringList entries;
    if (customNamesShown && leftPane)
        entries = leftPane->ClassNamesOfGrade(gradeKeys.value(grade)).mid(0, count);
    // A class the tree names not (yet) keeps its number, so that every class has its entry.
    for (int n = int(entries.size()) + 1; n <= count; ++n)
        entries.append(QString::number(n));
    return entries;
}

void CCourseModel::deriveChoosers()
{
    int grade = 0, classNo = 0;
    if (!LocateOrdinal(classCounts, GetShownClassOrdinal(), &grade, &classNo))
        return;
    const QString key = gradeKeys.value(grade);
    const QString dept = DepartmentOf(key);
    if (scopeLevel == ScopeLevel::School && departmentCount > 1)
        departmentChooser.select(ViewTexts::WholeSchoolEntry);
    else
        departmentChooser.select(dept.isEmpty() ? ViewTexts::NoDepartmentEntry : dept);
    gradeChooser.entries = GradeChooserEntries(gradeKeys, dept);
    gradeChooser.select(dept.isEmpty() ? key : GradePartOf(key));
    classChooser.entries = ClassEntriesOf(grade);
    classChooser.current = classNo - 1 < classChooser.count() ? classNo - 1 : -1;
}

// ---------------- scopes ----------------

bool CCourseModel::showClass(int ordinal)
{
    int grade = 0, classNo = 0;
    const bool loaded = LocateOrdinal(classCounts, ordinal, &grade, &classNo)
                        && loadClassTimetable(RecordOffset(classCounts, grade, classNo, periodsPerDay));
    // The grid must not keep a week of the scope or class it came from under the class still on
    // show: that class is loaded again for the new scope.
    if (!loaded)
        loadClassTimetable(recordOffset);
    notifyOnShow();
    return loaded;
}

void CCourseModel::EnterClassScope()
{
    if (scopeLevel == ScopeLevel::Class)
        return;
    if (!AskSaveChanges())
        return;
    viewMode = ViewMode::Class;
    scopeLevel = ScopeLevel::Class;
    SetViewMode(ViewMode::Class);
    showClass(FirstOrdinalOfGrade(classCounts, GradeIndex()));
    RefillPlanList();
}

void CCourseModel::enterGradeScope(int grade)
{
    scopeLevel = ScopeLevel::Grade;
    SetViewMode(viewMode);
    showClass(FirstOrdinalOfGrade(classCounts, grade));
    if (viewMode == ViewMode::Teacher || viewMode == ViewMode::Class) {
        FillSubjectPlanList();
    } else {
        clearStatus();
        planList.clear();
        planList.lines = PlanLines::GradeSubjects(gradeRules.value(GradeIndex()));
        notifyPlanList();
    }
}

void CCourseModel::EnterGradeScope()
{
    if (!AskSaveChanges())
        return;
    enterGradeScope(GradeIndex());
}

void CCourseModel::EnterSchoolScope()
{
    if (!AskSaveChanges())
        return;
    scopeLevel = ScopeLevel::School;
    SetViewMode(viewMode);
    // Loading at scope 0 keeps only the school's unified cells and empties the plan list.
    showClass(FirstOrdinalOfGrade(classCounts, GradeIndex()));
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
    } else if (scopeLevel == ScopeLevel::Class) {
        // The grid holds the teacher's, room's or subject's week: the class on show comes back.
        SetViewMode(ViewMode::Class);
        showClass(GetShownClassOrdinal());
        RefillPlanList();
    } else {
        SetViewMode(ViewMode::Class);
        EnterClassScope();
    }
    contextCell.col = 0;
}

bool CCourseModel::ShowClass(int ordinal)
{
    if (!AskSaveChanges())
        return false;
    scopeLevel = ScopeLevel::Class;
    SetViewMode(ViewMode::Class);
    return showClass(ordinal);
}

// A chooser's pick names a class; the choosers then show what was loaded. A pick that loads
// nothing (a save that failed, rows missing) leaves them naming the class still on show.

void CCourseModel::OnSelChangeDepartmentCombo(int index)
{
    if (!AskSaveChanges()) {
        notifyChoosers();
        return;
    }
    const QString entry = departmentChooser.entries.value(index);
    if (departmentCount > 1 && entry == ViewTexts::WholeSchoolEntry) {
        EnterSchoolScope();
        return;
    }
    const QString first = GradeChooserEntries(gradeKeys, entry == ViewTexts::NoDepartmentEntry ? QString() : entry).value(0);
    const int g = FindGradeIndex(GradeKeyOfEntry(entry, first));
    if (g < 0) {
        notifyChoosers();
        return;
    }
    if (scopeLevel == ScopeLevel::School)
        scopeLevel = ScopeLevel::Department;
    SetViewMode(viewMode);
    showClass(FirstOrdinalOfGrade(classCounts, g));
    RefillPlanList();
}

void CCourseModel::OnSelChangeGradeCombo(int index)
{
    if (!AskSaveChanges()) {
        notifyChoosers();
        return;
    }
    const int g = FindGradeIndex(GradeKeyOfEntry(departmentChooser.text(), gradeChooser.entries.value(index)));
    if (g < 0) {
        notifyChoosers();
        return;
    }
    showClass(FirstOrdinalOfGrade(classCounts, g));
    RefillPlanList();
}

void CCourseModel::OnSelChangeClassCombo(int index)
{
    if (!AskSaveChanges() || index < 0 || index >= classChooser.count()) {
        notifyChoosers();
        return;
    }
    showClass(FirstOrdinalOfGrade(classCounts, GradeIndex()) + index);
    RefillPlanList();
}

void CCourseModel::OnSelChangeTeacherCombo(int index)
{
    if (teacherChooser.count() == 0)
        return;
    if (index < 0 || index >= teacherChooser.count())
        index = 0;
    SelectTeacherByName(teacherChooser.entries[index]);
}

struct CCourseModel::ClassTarget {
    int position = -1;     // SelectClassFromTree
    QString text;          // SelectClassByName
    bool byName = false;
};

bool CCourseModel::selectClass(const QString& gradeText, const ClassTarget& target)
{
    if (!AskSaveChanges()) {
        // The tree goes back to the class still on show.
        notifyChoosers();
        notifyOnShow();
        return false;
    }
    if (gradeText == ViewTexts::WholeSchoolEntry) {
        EnterSchoolScope();
        return scopeLevel == ScopeLevel::School;
    }
    const int g = FindGradeIndex(gradeText);
    if (g < 0) {
        notifyOnShow();
        return false;
    }
    const bool wholeGrade = target.byName ? target.text.isEmpty() : target.position < 0;
    if (wholeGrade) {
        enterGradeScope(g);
        return scopeLevel == ScopeLevel::Grade && GradeIndex() == g;
    }
    const int position = target.byName ? int(ClassEntriesOf(g).indexOf(target.text)) : target.position;
    if (position < 0 || position >= ClassCountOf(g)) {
        notifyOnShow();
        return false;
    }
    viewMode = ViewMode::Class;
    scopeLevel = ScopeLevel::Class;
    SetViewMode(ViewMode::Class);
    const bool shown = showClass(FirstOrdinalOfGrade(classCounts, g) + position);
    RefillPlanList();
    return shown;
}

void CCourseModel::SelectClassFromTree(const QString& gradeText, int classPosition)
{
    ClassTarget t;
    t.position = classPosition;
    selectClass(gradeText, t);
}

bool CCourseModel::SelectClassByName(const QString& gradeText, const QString& classText)
{
    ClassTarget t;
    t.text = classText;
    t.byName = true;
    return selectClass(gradeText, t);
}
