/*
 * Picks and fills the side plan list for what is on show. Outside class scope it shows subjects;
 * in class scope it shows the class plan when browsing or edit lines with placed counts when
 * editing; in the rooms display it shows rooms; in teacher view it shows the teacher's week plan
 * read from the database. Subject and class lists start with a blank line and the empty-cell line,
 * so items begin at index 2. Placed counts come from sched::CountPlacedLessons over cellGrid. The
 * tip methods choose texts from the view mode, scope, edit mode, mouse mode, display option and
 * PreTerm.
 */
#include "view/core/CourseModel.h"

#include "view/core/TeacherWeekPort.h"

#include "platform/core/Database.h"
#include "scheduling/core/PlacementRules.h"
#include "view/core/LeftPanePort.h"
#include "view/core/ModelObserver.h"
#include "view/core/ViewHost.h"
#include "view/core/ViewTexts.h"

void CCourseModel::RefillPlanList()
{
    clearStatus();
    // Scope comes before edit mode: any scope above class gets the subject list, even while
    // editing.
    if (scopeLevel != ScopeLevel::Class) {
        FillSubjectPlanList();
    } else if (!editMode) {
        BuildClassPlan();
    } else if (settings.classShow != 3) {
        // The class plan keeps the full weekly numbers; it is built with edit mode off.
        editMode = 0;
        BuildClassPlan();
        // Edit mode is restored before FillClassPlanList, which reads the items BuildClassPlan has
        // just stored in classPlan.
        editMode = 1;
        FillClassPlanList();
    } else {
        // In the rooms display, the department chooser's current entry picks the room category.
        FillRoomList(departmentChooser.text());
    }
}

int CCourseModel::CountPlacedLessons(const QString& text, bool classView) const
{
    return sched::CountPlacedLessons(cellGrid, periodsPerDay, days, text, classView);
}

void CCourseModel::FillClassPlanList()
{
    // The rooms display has no class edit lines, so the list is left as it is.
    if (settings.classShow == 3)
        return;
    // The old selection is kept so SelectionAfterRefill can return it to a matching line in the
    // rebuilt list.
    const int s = planList.selection;
    QStringList items;
    for (int i = 1; i < classPlan.size() && classPlan[i] != ViewTexts::ListEndEntry; ++i)
        items.append(classPlan[i]);
    // Each item's head is counted among the placed lessons in class view, and the callback passes
    // those counts to ClassEditLines.
    const QStringList lines = PlanLines::ClassEditLines(items, [this](const QString& head) { return CountPlacedLessons(head, true); });
    planList.clear();
    planList.add(QString());
    planList.add(ViewTexts::EmptyCellLine);
    planList.lines.append(lines);
    // The selection is worked out before the surplus lines are added, so it can only land on a
    // line still to place.
    const int selection = PlanLines::SelectionAfterRefill(s, planList.count());
    // Lessons placed beyond the items (a count lowered, a subject taken away) are named after
    // the lines still to place, and are never chosen.
    planList.lines.append(PlanLines::SurplusLines(cellGrid, periodsPerDay, days, items));
    planList.select(selection);
    notifyPlanList();
}

void CCourseModel::FillTeacherPlanList(const QString& teacher, bool recount)
{
    clearStatus();
    planList.clear();
    QString weekPlan;
    // An unknown teacher, a missing connection or a query error leaves the list empty but still
    // notifies.
    if (FindTeacherRecord(teacher, &weekPlan)) {
        std::function<void(QString&)> mapper;
        // With custom names shown, class numbers in each line are replaced by names; otherwise the
        // mapper stays empty.
        if (customNamesShown)
            mapper = [this](QString& line) { ReplaceClassNumberWithName(line); };
        planList.lines = PlanLines::TeacherPlanLines(weekPlan, mapper);
        if (recount && teacherWeek)
            teacherWeek->RecountPlanList();
    }
    notifyPlanList();
}

void CCourseModel::RecountTeacherPlanList()
{
    // A line is known by its entry without the count: the count changes, the entry does not.
    const QString selected = planList.selectedLine();
    // For "Math_3" the entry is "Math_": keeping the underscore stops "Math" from matching a line
    // such as "Maths_2".
    const qsizetype bar = selected.indexOf(QLatin1Char('_'));
    const QString entry = bar < 0 ? QString() : selected.left(bar + 1);
    // The recount subtracts from the weekly numbers: the lines start again from the week plan.
    FillTeacherPlanList(currentTeacher, true);
    int keep = 0;
    for (int k = 1; !entry.isEmpty() && keep == 0 && k < planList.count(); ++k)
        if (planList.lines[k].startsWith(entry))
            keep = k;
    planList.select(keep);
    notifyPlanList();
}

void CCourseModel::FillRoomList(const QString& category)
{
    clearStatus();
    planList.clear();
    planList.columnWidth = 60;
    // The head lists only the first departmentCount chooser entries.
    planList.lines = PlanLines::RoomListHead(departmentChooser.entries.mid(0, departmentCount));
    // An empty category falls back to the chooser's current entry; without a left pane no rooms
    // are added.
    const QString chosen = category.isEmpty() ? departmentChooser.text() : category;
    if (leftPane)
        planList.lines.append(leftPane->RoomsOfCategory(chosen));
    notifyPlanList();
}

// Tells whether a TeacherPlan row exists for the name, using the lowest id. weekPlan may be null
// to test existence only, and errors read as not found.
bool CCourseModel::FindTeacherRecord(const QString& teacher, QString* weekPlan) const
{
    if (!db || teacher.isEmpty())
        return false;
    try {
        const auto r = db->Query(QStringLiteral("SELECT WeekPlan FROM TeacherPlan WHERE TeacherName=? ORDER BY id LIMIT 1"),
                                 {teacher});
        if (r.isEmpty())
            return false;
        if (weekPlan)
            *weekPlan = r[0].value(0).toString();
        return true;
    } catch (const DbError&) {
        return false;
    }
}

QString CCourseModel::GetPlanLinePart(const QString& line, int code) const
{
    return PlanLines::PlanLinePart(line, code, currentTeacher);
}

QString CCourseModel::PlanListFocusTip() const
{
    // Click tips apply only in edit mode, in teacher or class view, and not in mouse mode 2.
    if (editMode && (viewMode == ViewMode::Teacher || viewMode == ViewMode::Class) && settings.mouseMode != 2)
        return settings.mouseMode == 1 ? ViewTexts::FocusTipDoubleClick : ViewTexts::FocusTipClick;
    return ViewTexts::FocusTipPlain;
}

QString CCourseModel::PlanListHoverTip() const
{
    const bool preTerm = PreTerm();
    const int n = planList.count();
    QString tip;
    if (viewMode == ViewMode::Teacher) {
        if (!editMode)
            tip = ViewTexts::TipTeacherBrowse;
        else if (!preTerm)
            tip = ViewTexts::TipTeacherDaily;
        else
            tip = n < 2 ? ViewTexts::TipTeacherDone : ViewTexts::TipTeacherEdit;
    } else if (viewMode == ViewMode::Class && scopeLevel == ScopeLevel::Class) {
        // In class edit the list always holds the blank and empty-cell lines, so fewer than 3
        // lines means nothing is left to place.
        if (!editMode)
            tip = ViewTexts::TipClassBrowse;
        else if (preTerm && settings.classShow == 3)
            tip = settings.mouseMode == 2 ? ViewTexts::TipClassRoomsDragMode : ViewTexts::TipClassRooms;
        else if (preTerm)
            tip = n < 3 ? ViewTexts::TipClassDone : ViewTexts::TipClassEdit;
        else
            tip = settings.classShow == 3 ? ViewTexts::TipClassRoomsDaily : ViewTexts::TipClassDaily;
    } else if (viewMode == ViewMode::Class) {
        tip = editMode && preTerm ? ViewTexts::TipScopeEdit : ViewTexts::TipScopeBrowse;
    } else {
        // Subject view gets no hover tip and no prefix.
        return QString();
    }
    return ViewTexts::HoverTipPrefix + tip;
}
