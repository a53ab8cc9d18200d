/*
 * Decides what a scope-wide placement or save leaves in each class cell. The school, department
 * and grade markers tell which scope owns an arrangement.
 */
#include "view/core/SaveRules.h"

#include "school/formats/GradeKey.h"
#include "school/formats/CellDescriptor.h"
#include "view/core/ViewTexts.h"

namespace SaveRules {

QString ScopeWrite(const QString& stored, const QString& shown, const QString& marker)
{
    QString field = stored;
    // An empty marker never clears the field; a stored "Y" without the marker and an empty shown
    // cell stays "Y".
    if (!marker.isEmpty() && field.contains(marker))
        field.clear();
    if (!shown.isEmpty())
        field = shown;
    return field;
}

bool DayWrittenAtScope(int day, int weekendMode)
{
    if (day >= 1 && day <= 5)
        return true;
    if (day == 6)
        return weekendMode >= 1;
    if (day == 7)
        return weekendMode == 2;
    return false;
}

bool GradeInDepartment(const QString& gradeKey, const QString& department)
{
    return !department.isEmpty() && HasDepartment(gradeKey) && GradeKey::Parse(gradeKey).Department() == department;
}

QString UnifiedCellText(const QString& current, const QString& text, ScopeLevel scope)
{
    // The "-" line stands for an empty cell: it removes the arrangement, it is no lesson.
    if (text.isEmpty() || text == ViewTexts::EmptyCellLine)
        return QString();
    QString marked = text;
    switch (scope) {
    // The school scope always marks the cell, over department and grade arrangements alike;
    // narrower scopes give way to any wider marker already present.
    case ScopeLevel::School:
        marked += SchoolMarker;
        break;
    case ScopeLevel::Department:
        if (current.contains(SchoolMarker))
            return current;
        marked += DepartmentMarker;
        break;
    case ScopeLevel::Grade:
        if (current.contains(SchoolMarker) || current.contains(DepartmentMarker))
            return current;
        marked += GradeMarker;
        break;
    case ScopeLevel::Class:
        return current;
    }
    // Placing text X at grade level over a cell that holds X with the grade marker gives "", which
    // removes the arrangement.
    return marked == current ? QString() : marked;
}

} // namespace SaveRules
