/*
 * Implements the model's construction, its default palette, subject and colour lookups, the
 * view-mode switch and the notification helpers. Each notify helper forwards to the observer only
 * when one is set, so a model without a window runs silently. clearStatus and report likewise do
 * nothing without a host or prompts. SetViewMode hides every chooser, reveals those the mode and
 * scope level need, then notifies controls and modes.
 */
#include "view/core/CourseModel.h"

#include "platform/core/Prompts.h"
#include "view/core/ModelObserver.h"
#include "view/core/ViewHost.h"
#include "view/core/ViewTexts.h"
#include "school/formats/CellDescriptor.h"

#include "school/formats/SharedTexts.h"

CCourseModel::CCourseModel()
{
    // The lists are filled with empty slots up front (thirty for each half-day, ten for adjacent
    // days), so later code can index them without growing them.
    for (int i = 0; i < 30; ++i) {
        morningLimits.append(QString());
        afternoonLimits.append(QString());
    }
    for (int i = 0; i < 10; ++i)
        adjacentDaySubjects.append(QString());
    FillWeek(colourIndexGrid, int(Palette::MonochromeIndex));
    mainTitle = DefaultMainTitle;
    headTeacherText = ViewTexts::HeadTeacherAtStart;
    // The palette is set after the other defaults because SetDefaultPalette reads
    // settings.whiteBack.
    SetDefaultPalette();
}

void CCourseModel::SetDefaultPalette()
{
    const auto& colours = Palette::SubjectColours(settings.whiteBack);
    // The list is only padded up to SubjectColourCount; a longer list keeps its extra entries
    // untouched.
    while (subjectColours.size() < Palette::SubjectColourCount)
        subjectColours.append(0);
    for (int i = 0; i < Palette::SubjectColourCount; ++i)
        subjectColours[i] = colours[i];
    hintColours = Palette::HintColours(settings.whiteBack);
}

int CCourseModel::FindSubjectIndex(const QString& subject) const
{
    // In tColor mode every subject gets the monochrome index.
    if (settings.tColor)
        return Palette::MonochromeIndex;
    for (int i = 0; i < subjects.size() && subjects[i] != ViewTexts::ListEndEntry; ++i)
        if (subjects[i] == subject)
            return i;
    // An unknown subject, or one listed after the end entry, falls back to index 0.
    return 0;
}

int CCourseModel::FindSubjectColour(ColorRef colour) const
{
    // An absent colour gives -1.
    return int(subjectColours.indexOf(colour));
}

void CCourseModel::SetViewMode(ViewMode mode)
{
    viewMode = mode;
    departmentChooser.visible = gradeChooser.visible = classChooser.visible = teacherChooser.visible = false;
    headTeacherVisible = false;
    switch (mode) {
    case ViewMode::Teacher:
        teacherChooser.visible = true;
        break;
    case ViewMode::Room:
    case ViewMode::Subject:
        headTeacherEnabled = false;
        headTeacherVisible = true;
        clearStatus();
        break;
    case ViewMode::Class:
        departmentChooser.visible = true;
        if (scopeLevel == ScopeLevel::School) {
            // At school scope the department chooser moves to position departmentCount, but only
            // when the chooser has an entry there.
            if (departmentCount < departmentChooser.count())
                departmentChooser.current = departmentCount;
        } else if (scopeLevel >= ScopeLevel::Grade) {
            gradeChooser.visible = true;
        }
        if (scopeLevel == ScopeLevel::Class) {
            classChooser.visible = true;
            headTeacherEnabled = true;
            headTeacherVisible = true;
        }
        break;
    }
    notifyControls();
    // Every change of the scope level ends here too, to set the choosers for the new scope.
    notifyModes();
}

QString CCourseModel::ScopeMarker(ScopeLevel scope)
{
    switch (scope) {
    case ScopeLevel::School: return SchoolMarker;
    case ScopeLevel::Department: return DepartmentMarker;
    case ScopeLevel::Grade: return GradeMarker;
    case ScopeLevel::Class: break;
    }
    return QString();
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

void CCourseModel::notifyShownOwner()
{
    if (observer)
        observer->ShownOwnerChanged();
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
