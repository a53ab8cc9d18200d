#include "shell/widgets/TreeViewBinding.h"

#include "view/core/CourseModel.h"
#include "view/core/ModelObserver.h"
#include "view/core/trees/TreeRenameModel.h"

ViewMode CTreeViewBinding::GetViewMode() const
{
    return m_model.GetViewMode();
}

OnShowInTrees CTreeViewBinding::ShownInTrees() const
{
    return m_model.ShownInTrees();
}

void CTreeViewBinding::SetViewMode(ViewMode mode)
{
    // Back in the class view the class on show comes back into the grid, whatever the tree holds.
    // Another view asks about the unsaved week first; a chosen save that failed keeps the view.
    if (mode == ViewMode::Class && m_model.GetViewMode() != ViewMode::Class)
        m_model.SwitchToClassView();
    else
        m_model.SwitchToView(mode);
}

void CTreeViewBinding::SelectClassFromTree(const QString& gradeText, int classPosition)
{
    m_model.SelectClassFromTree(gradeText, classPosition);
}

void CTreeViewBinding::SelectTeacherByName(const QString& teacher)
{
    m_model.SelectTeacherByName(teacher);
}

QString CTreeViewBinding::ChooserTeacher() const
{
    return m_model.TeacherToShow();
}

void CTreeViewBinding::ShowRoomTimetable(const QString& room, const QString& category)
{
    if (showRoomTimetable)
        showRoomTimetable(room, category);
}

void CTreeViewBinding::ShowSubjectStatistics(const QString& group, const QString& subject, int repaint)
{
    if (showSubjectStatistics)
        showSubjectStatistics(group, subject, repaint);
}

void CTreeViewBinding::FillRoomList(const QString& category)
{
    m_model.FillRoomList(category);
}

void CTreeViewBinding::ShowInfoTip(const QString& text, int position)
{
    if (showInfoTip)
        showInfoTip(text, position);
}

void CTreeViewBinding::ClassRenamed(const QString& gradeKey, int classPosition, const QString& name)
{
    ApplyClassRename(m_model, gradeKey, classPosition, name);
}

void CTreeViewBinding::GradeRenamed(int gradePosition, const QString& oldKey, const QString& newKey)
{
    ApplyGradeRename(m_model, gradePosition, oldKey, newKey);
}

bool CTreeViewBinding::ChangeSchoolData(const std::function<void()>& write)
{
    // A name carries no lesson: an unsaved week stays valid, and what is on show follows the
    // rename by itself.
    return m_model.ChangeSchoolData(write, {false, CCourseModel::Rebuild::None});
}

CDatabase* CTreeViewBinding::Database()
{
    return m_model.State().db;
}
