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
// the rows' class names (RowUpkeep::GradesNamedByRows), the texts of a key kept where the table
// still had it; when the rows name none either, and the grades were lost, the note says so.
// grades is the rescue's result for the grade table. Returns the note for the user, empty when
// the grades were usable as they are. Throws DbError.
QString Apply(CDatabase& db, const Rescue::TableResult& grades);

} // namespace RescuedGrades
