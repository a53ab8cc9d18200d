#pragma once

#include "view/core/trees/ClassTree.h"
#include "view/core/trees/TeacherTree.h"

#include <functional>

class CCourseModel;

// Where the loaded trees go: the left pane, or a test's recorder.
class ITreeSink {
public:
    virtual ~ITreeSink() = default;
    virtual void SetTeacherTree(const TeacherTreeContents& contents) = 0;
    virtual void SetClassTree(const ClassTreeContents& contents) = 0;
    virtual void SetSubjectTree(const TreeRoots& roots) = 0;
    virtual void SetRoomTree(const TreeRoots& roots) = 0;
};

// Reloads the four trees from model.State().db and the model's lists, in the order the choosers need:
// teachers (with the teacher chooser and the two teacher rule lists), classes (with the custom
// names flags), then refillChoosers (department, grade and class choosers, which read the class
// tree just set), then subjects and rooms (the rooms' categories are the department chooser's
// departments); last, the trees name what is on show. folder is the program folder holding
// ExClass.txt. Database failures throw DbError.
void LoadClassTree(CCourseModel& model, const QString& folder, ITreeSink& sink,
                   const std::function<void()>& refillChoosers);

// The departments of the department chooser that get a room category: its first
// departmentCount entries (the "全校班级" entry is not a department).
QStringList RoomCategories(const CCourseModel& model);
// The per-grade class counts of the model's list ([0] is the grade count there).
QList<int> GradeClassCounts(const CCourseModel& model);
