/*
 * Passes the school-data port's calls on to the course view: tree reloads go to its class tree
 * loader, room and subject shows to its room-subject painter.
 */
#include "view/widgets/SchoolDataViews.h"

#include "view/widgets/CourseView.h"
#include "view/widgets/weeks/RoomSubjectPainter.h"

bool CSchoolDataViews::ReloadTrees()
{
    return m_view.LoadClassTree();
}

void CSchoolDataViews::ShowRoom(const QString& room, const QString& category)
{
    m_view.RoomSubjects().ShowRoom(room, category);
}

void CSchoolDataViews::ShowSubjectAgain()
{
    m_view.RoomSubjects().ShowSubjectAgain();
}
