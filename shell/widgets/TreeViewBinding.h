#pragma once

#include "shell/widgets/TreeViewActions.h"

#include <functional>

class CCourseModel;

// Hands the left pane's requests to the timetable model. The teacher, room and subject weeks
// and the balloon tip live elsewhere; they plug in through the hooks.
class CTreeViewBinding : public ITreeViewActions {
public:
    explicit CTreeViewBinding(CCourseModel& model) : m_model(model) {}

    ViewMode GetViewMode() const override;
    OnShowInTrees ShownInTrees() const override;
    void SetViewMode(ViewMode mode) override;
    void SelectClassFromTree(const QString& gradeText, int classPosition) override;
    void SelectTeacherByName(const QString& teacher) override;
    QString ChooserTeacher() const override;
    void ShowRoomTimetable(const QString& room, const QString& category) override;
    void ShowSubjectStatistics(const QString& group, const QString& subject, int repaint) override;
    void FillRoomList(const QString& category) override;
    void ShowInfoTip(const QString& text, int position) override;
    void ClassRenamed(const QString& gradeKey, int classPosition, const QString& name) override;
    void GradeRenamed(int gradePosition, const QString& oldKey, const QString& newKey) override;
    bool ChangeSchoolData(const std::function<void()>& write) override;
    CDatabase* Database() override;

    // Defaults: rooms, subjects and tips do nothing.
    std::function<void(const QString& room, const QString& category)> showRoomTimetable;
    std::function<void(const QString&, const QString&, int)> showSubjectStatistics;
    std::function<void(const QString&, int)> showInfoTip;

private:
    CCourseModel& m_model;
};
