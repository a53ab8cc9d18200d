/*
 * Decides whether two lesson descriptors overlap: each is split into parts, and their
 * '+'-separated teacher lists and then room lists are tested for a common item; an empty
 * descriptor shares nothing.
 */
#include "view/core/ClassLoading.h"

#include "school/formats/TextHelpers.h"
#include "school/formats/CellDescriptor.h"

bool LessonsShareTeacherOrRoom(const QString& first, const QString& second)
{
    if (first.isEmpty() || second.isEmpty())
        return false;
    const LessonParts a = SplitCellDescriptor(first);
    const LessonParts b = SplitCellDescriptor(second);
    const QChar plus = QLatin1Char('+');
    if (ListsShareItem(a.teacher, b.teacher, plus) != 0)
        return true;
    return ListsShareItem(a.room, b.room, plus) != 0;
}
