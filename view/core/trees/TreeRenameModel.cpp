#include "view/core/trees/TreeRenameModel.h"

#include "school/formats/GradeKey.h"
#include "view/core/CourseModel.h"
#include "view/core/ViewTexts.h"

namespace {
// The grade key that a grade chooser entry stands for under the current department.
QString KeyOfEntry(const CCourseModel& m, const QString& entry)
{
    const QString dept = m.departmentChooser.text();
    if (dept.isEmpty() || dept == ViewTexts::NoDepartmentEntry || dept == ViewTexts::WholeSchoolEntry)
        return entry;
    return GradeKey(dept, entry).ToString();
}
} // namespace

void ApplyGradeRename(CCourseModel& model, int g, const QString& oldKey, const QString& newKey)
{
    if (g >= 0 && g < model.gradeKeys.size() && model.gradeKeys[g] == oldKey)
        model.gradeKeys[g] = newKey;
    for (QString& entry : model.gradeChooser.entries)
        if (KeyOfEntry(model, entry) == oldKey) {
            entry = GradeKey::Parse(newKey).Grade();
            break;
        }
}

void ApplyClassRename(CCourseModel& model, const QString& gradeKey, int position, const QString& name)
{
    if (model.CurrentGradeKey() != gradeKey || position < 0 || position >= model.classChooser.count())
        return;
    model.classChooser.entries[position] = name;
    model.classChooser.current = position;
}
