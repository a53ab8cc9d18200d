#include "view/core/CourseModel.h"

#include "platform/core/Prompts.h"
#include "view/core/ModelObserver.h"
#include "view/core/ViewHost.h"
#include "view/core/ViewTexts.h"
#include "school/formats/CellDescriptor.h"

#include "school/formats/SharedTexts.h"

CCourseModel::CCourseModel()
{
    for (int i = 0; i < 30; ++i) {
        morningLimits.append(QString());
        afternoonLimits.append(QString());
    }
    for (int i = 0; i < 10; ++i)
        adjacentDaySubjects.append(QString());
    FillWeek(colourIndexGrid, int(Palette::MonochromeIndex));
    mainTitle = DefaultMainTitle;
    headTeacherText = ViewTexts::HeadTeacherAtStart;
    SetDefaultPalette();
}

void CCourseModel::SetDefaultPalette()
{
    const auto& colours = Palette::SubjectColours(backScheme);
    while (subjectColours.size() < Palette::SubjectColourCount)
        subjectColours.append(0);
    for (int i = 0; i < Palette::SubjectColourCount; ++i)
        subjectColours[i] = colours[i];
    hintColours = Palette::HintColours(backScheme);
}

int CCourseModel::FindSubjectIndex(const QString& subject) const
{
    if (monochrome)
        return Palette::MonochromeIndex;
    for (int i = 0; i < subjects.size() && subjects[i] != ViewTexts::ListEndEntry; ++i)
        if (subjects[i] == subject)
            return i;
    return 0;
}

int CCourseModel::FindSubjectColour(ColorRef colour) const
{
    return int(subjectColours.indexOf(colour));
}

void CCourseModel::SetViewMode(int mode)
{
    viewMode = mode;
    departmentChooser.visible = gradeChooser.visible = classChooser.visible = teacherChooser.visible = false;
    headTeacherVisible = false;
    switch (mode) {
    case 0:
        teacherChooser.visible = true;
        break;
    case 2:
    case 3:
        headTeacherEnabled = false;
        headTeacherVisible = true;
        clearStatus();
        break;
    case 1:
        departmentChooser.visible = true;
        if (scopeLevel == 0) {
            if (departmentCount < departmentChooser.count())
                departmentChooser.current = departmentCount;
        } else if (scopeLevel >= 2) {
            gradeChooser.visible = true;
        }
        if (scopeLevel == 3) {
            classChooser.visible = true;
            headTeacherEnabled = true;
            headTeacherVisible = true;
        }
        break;
    default:
        break;
    }
    notifyControls();
}

QString CCourseModel::ScopeMarker(int scope)
{
    switch (scope) {
    case 0: return SchoolMarker;
    case 1: return DepartmentMarker;
    case 2: return GradeMarker;
    default: return QString();
    }
}

void CCourseModel::notifyWeek()
{
    if (observer)
        observer->WeekChanged();
}

void CCourseModel::notifyPlanList()
{
    if (observer)
        observer->PlanListChanged();
}

void CCourseModel::notifyChoosers()
{
    if (observer)
        observer->ChoosersChanged();
}

void CCourseModel::notifyControls()
{
    if (observer)
        observer->ControlsChanged();
}

void CCourseModel::clearStatus()
{
    if (host)
        host->ShowPromptText(QString(), 2);
}

void CCourseModel::report(const QString& text)
{
    if (prompts)
        prompts->Message(text, ViewTexts::WarningCaption, IPrompts::Icon::Warning);
}
