#pragma once

#include "school/store/RowUpkeep.h"

class CCourseModel;
class CDatabase;
class IPrompts;

// The class range of the clear dialog.
enum class ClearRange { Class = 1, Grade = 2, Department = 3, School = 4 };

namespace TimetableClearing {

// The rows [first, first + count) of each piece that a range names under the model's choosers.
struct RowSpan {
    int first = 0;
    int count = 0;
};
// Empty when the range names nothing: the chosen class outside the class view, no grade chosen.
QList<RowSpan> RowsOfRange(const CCourseModel& model, ClearRange range);

// Clears the rows of the range by the content rule in one transaction (in daily management each
// emptied lesson stays "-" with today and the lesson it held), sets the changed-in-run flag and
// shows the week again. FALSE, with a message and nothing cleared, when the range
// names no rows or the database refuses.
bool Clear(CCourseModel& model, IPrompts& prompts, ClearRange range, ClearContent content);

// Blanks the timetable rows, rooms, subjects, grade texts and teachers and stores the demo-data
// marker, all in one transaction (the demonstration data); FALSE with a message, and nothing
// changed, when the database refuses.
bool ClearDemonstrationData(CDatabase& db, IPrompts& prompts, const QString& marker);

} // namespace TimetableClearing
