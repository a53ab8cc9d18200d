#include "view/core/CourseModel.h"

#include "view/core/TeacherWeekPort.h"

// The weeks that are built from the rows of every class rather than loaded from one class.

void CCourseModel::ShowTeacherWeek(const WeekCells& cells, const WeekCells& notes, const WeekInts& colours)
{
    sourceCell.text.clear();
    cellGrid = cells;
    noteGrid = notes;
    colourIndexGrid = colours;
    shownWeek = WeekKind::Teacher;
    notifyWeek();
}

void CCourseModel::ShowDerivedWeek(const WeekCells& cells, const WeekCells& notes, const WeekInts& hints)
{
    sourceCell.text.clear();
    cellGrid = cells;
    noteGrid = notes;
    hintGrid = hints;
    // Nothing of a room or subject week is written back; a save has only a class week to write.
    shownWeek = WeekKind::Class;
    notifyWeek();
}

void CCourseModel::SetPlanLines(const QStringList& lines, int selection)
{
    planList.lines = lines;
    planList.select(selection);
    notifyPlanList();
}

void CCourseModel::SetHeadTeacherText(const QString& text)
{
    headTeacherText = text;
    notifyControls();
}

bool CCourseModel::SelectTeacherByName(const QString& name)
{
    if (treeSyncGuard)
        return false;
    if (!AskSaveChanges())
        return false;
    currentTeacher = name;
    if (!FindTeacherRecord(name)) {
        currentTeacher.clear();
        return false;
    }
    if (teacherWeek)
        teacherWeek->Refresh();
    const int entry = int(teacherChooser.entries.indexOf(name));
    if (entry >= 0) {
        teacherChooser.current = entry;
        notifyChoosers();
    }
    return true;
}

void CCourseModel::SetSurveyPage(const QStringList& lines, const QString& title)
{
    surveyLines = lines;
    surveyTitle = title;
    printPage = 1;
}
