#include "view/core/trees/TreeRenameModel.h"

#include "school/formats/GradeKey.h"
#include "view/core/CourseModel.h"
#include "view/core/ViewTexts.h"

namespace {
// The grade key that a grade chooser entry stands for under the current department.
QString KeyOfEntry(const CCourseModel& m, const QString& entry)
{
    const QString dept = m.State().departmentChooser.text();
    if (dept.isEmpty() || dept == ViewTexts::NoDepartmentEntry || dept == ViewTexts::WholeSchoolEntry)
        return entry;
    return GradeKey(dept, entry).ToString();
}
} // namespace

void ApplyGradeRename(CCourseModel& model, int g, const QString& oldKey, const QString& newKey)
{
    int entry = -1;
    const QStringList& entries = model.State().gradeChooser.entries;
    for (int i = 0; i < entries.size() && entry < 0; ++i)
        if (KeyOfEntry(model, entries[i]) == oldKey)
            entry = i;
    model.RenameGrade(g, oldKey, newKey, entry, GradeKey::Parse(newKey).Grade());
}

void ApplyClassRename(CCourseModel& model, const QString& gradeKey, int position, const QString& name)
{
    if (model.CurrentGradeKey() != gradeKey)
        return;
    model.RenameClassEntry(position, name);
}
