#include "view/core/trees/TreeLoading.h"

#include "view/core/CourseModel.h"
#include "view/core/trees/RoomTree.h"
#include "view/core/trees/SubjectTree.h"
#include "view/core/trees/TreeSources.h"

QStringList RoomCategories(const CCourseModel& model)
{
    return model.departmentChooser.entries.mid(0, qMax(0, model.departmentCount));
}

QList<int> GradeClassCounts(const CCourseModel& model)
{
    return model.classCounts.mid(1);
}

void LoadClassTree(CCourseModel& model, const QString& folder, ITreeSink& sink,
                   const std::function<void()>& refillChoosers)
{
    CDatabase& db = *model.db;

    const TeacherTreeContents teachers = BuildTeacherTree(
        TreeSources::ReadTeacherRows(db), model.gradeKeys, model.gradeMembers,
        TreeSources::ReadGroupRows(db));
    model.teacherChooser.entries = teachers.chooser;
    model.teacherChooser.current = teachers.chooser.isEmpty() ? -1 : 0;
    // Rebuilt from scratch, so a second load lists every teacher once.
    model.sameDayTeachers = teachers.sameDayList;
    model.teacherForbiddenCells = teachers.forbiddenList;
    sink.SetTeacherTree(teachers);

    const ClassTreeContents classes = BuildClassTree(
        model.gradeKeys, GradeClassCounts(model), TreeSources::ReadGradeRows(db),
        TreeSources::ReadCustomClassFile(folder));
    if (classes.customNamesPresent)
        model.customNamesPresent = 1;
    if (classes.customSwitchOn)
        model.customNamesShown = true;
    sink.SetClassTree(classes);

    if (refillChoosers)
        refillChoosers();

    sink.SetSubjectTree(BuildSubjectTree(model.subjects, model.gradeKeys, model.gradeRules));
    sink.SetRoomTree(BuildRoomTree(RoomCategories(model), TreeSources::ReadRoomRows(db)));
}
