#include "view/core/CourseModel.h"

#include "view/core/SchoolDataPort.h"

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

bool CCourseModel::BeforeSchoolDataChange()
{
    return AskSaveChanges();
}

bool CCourseModel::SchoolDataChanged(const QHash<QString, QString>& roomCodes)
{
    // A dialog that carries no lessons (the contacts) may leave the week unsaved until here.
    if (!AskSaveChanges())
        return false;
    LoadFramework(false);
    if (!m_schoolDataViews)
        RefillChoosers();
    else if (!m_schoolDataViews->ReloadTrees())
        return false;
    switch (viewMode) {
    case ViewMode::Class:
        reloadClassWeek();
        break;
    case ViewMode::Teacher:
        // The teacher on show may have left the roster: then the roster's first is shown.
        if (!SelectTeacherByName(TeacherToShow()))
            RefreshTeacherView();
        break;
    case ViewMode::Room:
        if (m_schoolDataViews)
            m_schoolDataViews->ShowRoom(roomCodes.value(currentRoom, currentRoom), roomCategory);
        break;
    case ViewMode::Subject:
        if (m_schoolDataViews)
            m_schoolDataViews->ShowSubjectAgain();
        break;
    }
    return true;
}
