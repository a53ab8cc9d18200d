#include "view/widgets/SchoolDataViews.h"

#include "view/widgets/CourseView.h"
#include "view/widgets/ViewEditing.h"
#include "view/widgets/weeks/RoomSubjectPainter.h"

bool CSchoolDataViews::ReloadTrees()
{
    return m_view.LoadClassTree();
}

void CSchoolDataViews::ShowRoom(const QString& room)
{
    // The main window's way to a room also makes it current in the room tree, which was read again.
    CViewEditing* editing = m_view.Editing();
    if (editing && editing->showRoom)
        editing->showRoom(room);
    else
        m_view.RoomSubjects().ShowRoom(room, QString());
}

void CSchoolDataViews::ShowSubjectAgain()
{
    m_view.RoomSubjects().ShowSubjectAgain();
}
