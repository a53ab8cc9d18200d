/*
 * Applies a rename to the model's lists and choosers, looking entries up through the model's
 * current department and grade.
 */
#include "view/core/trees/TreeRenameModel.h"

#include "school/formats/GradeKey.h"
#include "view/core/CourseModel.h"

void ApplyGradeRename(CCourseModel& model, int g, const QString& oldKey, const QString& newKey)
{
    int entry = -1;
    const QStringList& entries = model.State().gradeChooser.entries;
    // The loop stops at the first entry that maps to oldKey under the current department. If none
    // does, entry stays -1 when it is passed on.
    for (int i = 0; i < entries.size() && entry < 0; ++i)
        if (model.GradeKeyOfEntry(model.State().departmentChooser.text(), entries[i]) == oldKey)
            entry = i;
    model.RenameGrade(g, oldKey, newKey, entry, GradeKey::Parse(newKey).Grade());
}

void ApplyClassRename(CCourseModel& model, const QString& gradeKey, int position, const QString& name)
{
    // When the class chooser lists another grade, the rename changes nothing in it.
    if (model.CurrentGradeKey() != gradeKey)
        return;
    model.RenameClassEntry(position, name);
}
