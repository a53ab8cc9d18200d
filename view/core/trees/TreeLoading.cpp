/*
 * Feeds database rows and model lists into the tree builders, then hands each result to the sink
 * and the derived lists to the model. The two helpers turn the model's chooser and count lists
 * into the shapes the builders expect.
 */
#include "view/core/trees/TreeLoading.h"

#include "view/core/CourseModel.h"
#include "view/core/trees/RoomTree.h"
#include "view/core/trees/SubjectTree.h"
#include "view/core/trees/TreeSources.h"

QStringList RoomCategories(const CCourseModel& model)
{
    // qMax keeps a negative count from reaching mid, and mid stops at the list's end when the
    // count is too large.
    return model.State().departmentChooser.entries.mid(0, qMax(0, model.State().departmentCount));
}

QList<int> GradeClassCounts(const CCourseModel& model)
{
    // Dropping index 0, the grade count, puts grade g's class count at index g.
    return model.State().classCounts.mid(1);
}

void LoadClassTree(CCourseModel& model, const QString& folder, ITreeSink& sink,
                   const std::function<void()>& refillChoosers)
{
    CDatabase& db = *model.State().db;

    const TeacherTreeContents teachers = BuildTeacherTree(
        TreeSources::ReadTeacherRows(db), model.State().gradeKeys, model.State().gradeMembers,
        TreeSources::ReadGroupRows(db));
    // Rebuilt from scratch, so a second load lists every teacher once.
    model.SetTeacherLists(teachers.chooser, teachers.sameDayList, teachers.forbiddenList);
    sink.SetTeacherTree(teachers);

    const ClassTreeContents classes = BuildClassTree(
        model.State().gradeKeys, GradeClassCounts(model), TreeSources::ReadGradeRows(db),
        TreeSources::ReadCustomClassFile(folder));
    model.NoteCustomNames(classes.customNamesPresent, classes.customSwitchOn);
    sink.SetClassTree(classes);

    // An empty function is skipped; the subject and room trees are still loaded.
    if (refillChoosers)
        refillChoosers();

    sink.SetSubjectTree(BuildSubjectTree(model.State().subjects, model.State().gradeKeys, model.State().gradeRules));
    // This runs after refillChoosers, so the room categories come from the refilled department
    // chooser.
    sink.SetRoomTree(BuildRoomTree(RoomCategories(model), TreeSources::ReadRoomRows(db)));
    // The reloaded trees name what is on show again.
    model.ReflectOnShowInTrees();
}
