#include "view/core/CourseModel.h"

// The operations by which the week on show gives way to another or to the end of the program.
// Each asks about an unsaved week itself, so that no way out can forget it.

bool CCourseModel::PrepareToClose()
{
    return AskSaveChanges();
}

bool CCourseModel::LeaveEditMode()
{
    if (!AskSaveChanges())
        return false;
    SetEditMode(false);
    return true;
}

bool CCourseModel::SwitchToView(ViewMode mode)
{
    // Asked before the switch: a save writes the week as the view it was shown in, and one that
    // fails keeps that view.
    if (!AskSaveChanges())
        return false;
    if (viewMode != mode)
        SetViewMode(mode);
    return true;
}

bool CCourseModel::BeginRun()
{
    return AskSaveChanges();
}
