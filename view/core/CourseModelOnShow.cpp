#include "view/core/CourseModel.h"

#include "view/core/ClassAddressing.h"
#include "view/core/LeftPanePort.h"

using namespace ClassAddressing;

// The trees only reflect what is on show: the model tells them after every change of it, and a
// tree's handler that sees its node of what is on show has nothing to do, so no echo comes back.

OnShowInTrees CCourseModel::ShownInTrees() const
{
    OnShowInTrees t;
    static_cast<OnShow&>(t) = Shown();
    int grade = 0, classNo = 0;
    // By position: custom names need not be unique, and the class chooser may show numbers.
    if (LocateOrdinal(classCounts, GetShownClassOrdinal(), &grade, &classNo)) {
        t.hasClass = true;
        if (scopeLevel != ScopeLevel::School)
            t.gradeKey = gradeKeys.value(grade);
        t.classPosition = scopeLevel == ScopeLevel::Class ? classNo - 1 : -1;
    }
    return t;
}

void CCourseModel::ReflectOnShowInTrees()
{
    if (leftPane)
        leftPane->ShowInTrees(ShownInTrees());
}

void CCourseModel::notifyOnShow()
{
    if (checkMode != 1)
        ReflectOnShowInTrees();
}
