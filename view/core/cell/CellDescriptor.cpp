/*
 * Gives the cell-descriptor helpers their bodies; several return an empty value or their input
 * unchanged, while the marker tests look for a single character.
 */
#include "view/core/cell/CellDescriptor.h"

#include "shell/core/store/RecordSets.h"

QString ExtractDescriptorPart(const QString&, int) { return {}; }
QString GetRowCellPart(const CTimetableRowSet& row, int day, int code)
{
    // A day outside 1..7 reads as an empty descriptor instead of a row field.
    if (day < 1 || day > 7)
        return ExtractDescriptorPart(QString(), code);
    return ExtractDescriptorPart(row.Day(day), code);
}
bool IsUnifiedLesson(const QString& lesson) { return lesson.contains(QLatin1Char('(')); }
LessonParts SplitCellDescriptor(const QString&) { return {}; }
QString AssignmentItemToDescriptor(const QString&) { return {}; }
bool HasMemo(const QString& d) { return d.contains(QLatin1Char('^')); }
CellMemo ReadCellMemo(const QString&) { return {}; }
QString WriteCellDescriptor(const QString& lesson, const CellMemo&) { return lesson; }
// Keeps the last six characters, whatever the length of the input.
QString MemoDate(const QString& compactDate) { return compactDate.right(6); }
int StripCellMarkers(QString&) { return 0; }
