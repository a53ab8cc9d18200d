#pragma once

#include <QString>

class CDatabase;
namespace Rescue {
struct TableResult;
}

// The grades of a rescued database, made to name the classes that its timetable rows hold.
namespace RescuedGrades {

// A grade's class count that is no number of classes (0 to 99) takes the count that the rows'
// class names show for it, else 0. A grade table that names no class then is built back from
// the places of the rows that name their classes (Rescue::GradesPlacedByRows, preferredPeriods
// where the places fit several periods a day): the classes that no row names are kept where they
// stand, in the grade before them or in a grade of an assumed key ("初^未名1"), the note says
// which, and every class's first row that names none gets its name. Rows whose places fit no
// periods a day give the grades that their class names show (RowUpkeep::GradesNamedByRows). The
// texts of a key are kept where the table still had it; when the rows name no class either, and
// the grades were lost, the note says so. grades is the rescue's result for the grade table.
// Returns the note for the user, empty when the grades were usable as they are. Throws DbError.
QString Apply(CDatabase& db, const Rescue::TableResult& grades, int preferredPeriods = 0);

} // namespace RescuedGrades
