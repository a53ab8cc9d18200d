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
    notifyShownOwner();
}

void CCourseModel::ShowRoomWeek(const QString& room, const QString& category, const WeekCells& cells,
                                const WeekCells& notes, const WeekInts& counts)
{
    currentRoom = room;
    roomCategory = category;
    ShowDerivedWeek(cells, notes, counts);
    SetHeadTeacherText(room.isEmpty() ? QString() : category + QStringLiteral("【 ") + room + QStringLiteral(" 】"));
    notifyShownOwner();
    notifyOnShow();
}

void CCourseModel::ShowSubjectWeek(const QString& range, const QString& subject, const WeekCells& cells,
                                   const WeekInts& counts)
{
    subjectRange = range;
    currentSubject = subject;
    ShowDerivedWeek(cells, WeekCells(), counts);
    notifyOnShow();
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
    if (!FindTeacherRecord(name) || !AskSaveChanges()) {
        // The chooser or the tree that was picked goes back to the teacher still on show.
        deriveTeacherChooser();
        notifyChoosers();
        notifyOnShow();
        return false;
    }
    showTeacher(name);
    return true;
}

void CCourseModel::showTeacher(const QString& name)
{
    currentTeacher = name;
    deriveTeacherChooser();
    notifyChoosers();
    if (teacherWeek)
        teacherWeek->Refresh();
    notifyOnShow();
}

void CCourseModel::deriveTeacherChooser()
{
    teacherChooser.current = int(teacherChooser.entries.indexOf(currentTeacher));
}

QString CCourseModel::TeacherToShow() const
{
    return teacherChooser.entries.contains(currentTeacher) ? currentTeacher : teacherChooser.entries.value(0);
}

void CCourseModel::SetSurveyPage(const QStringList& lines, const QString& title)
{
    surveyLines = lines;
    surveyTitle = title;
    printPage = 1;
}
