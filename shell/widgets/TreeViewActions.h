#pragma once

#include "view/core/ModelModes.h"
#include "view/core/OnShow.h"

#include <QString>

#include <functional>

class CDatabase;

// What the left pane's trees ask of the timetable view. The view (or the main window on its
// behalf) implements it; tests hand in a recorder.
class ITreeViewActions {
public:
    virtual ~ITreeViewActions() = default;

    virtual ViewMode GetViewMode() const = 0;
    // What is on show, as the trees name it: a tree's choice of it has nothing to ask.
    virtual OnShowInTrees ShownInTrees() const = 0;
    virtual void SetViewMode(ViewMode mode) = 0;
    // gradeText a grade key or "全校班级"; classPosition from 0, -1 for the whole grade.
    virtual void SelectClassFromTree(const QString& gradeText, int classPosition) = 0;
    virtual void SelectTeacherByName(const QString& teacher) = 0;
    // The teacher the teacher view comes up on: the one on show, else the roster's first; empty
    // without teachers.
    virtual QString ChooserTeacher() const = 0;
    // The week of a room (empty: none) chosen under a category of the room tree.
    virtual void ShowRoomTimetable(const QString& room, const QString& category) = 0;
    virtual void ShowSubjectStatistics(const QString& group, const QString& subject, int repaint) = 0;
    virtual void FillRoomList(const QString& category) = 0;
    // position -1: at the mouse cursor.
    virtual void ShowInfoTip(const QString& text, int position) = 0;

    // A class of the grade got a new name: the class chooser shows it when it lists that grade.
    virtual void ClassRenamed(const QString& gradeKey, int classPosition, const QString& name) = 0;
    // A grade key changed in the database: the model's grade list, choosers and texts follow.
    virtual void GradeRenamed(int gradePosition, const QString& oldKey, const QString& newKey) = 0;
    // A write of the trees' names, run by the model as a change of the school's data; the trees
    // and the model's lists follow it by the calls above, or are built again from the file when the
    // write failed.
    virtual bool ChangeSchoolData(const std::function<void()>& write) = 0;
    virtual CDatabase* Database() = 0;
};
