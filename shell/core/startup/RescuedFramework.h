#pragma once

#include <QString>

#include <array>

class CDatabase;

// The framework numbers and the timetable rows of a rescued database, made to fit each other.
namespace RescuedFramework {

struct Mend {
    QString note;            // for the user; empty when the numbers were usable as stored
    qint64 rowsAppended = 0; // empty timetable rows added at the end so that every class has its rows
};

// Numbers out of their range (or periods that make no day) take the periods a day that the rows
// show (RowUpkeep::PeriodsShownByRows), the usable stored numbers kept where they add up to it,
// and the rows stay as they are. When the rows show nothing, the numbers take a new layout's
// starting values and the rows are rebuilt blank for them. A table shorter than the classes
// need gets empty rows at its end. madeUp marks the settings rows 1 to 4 that the rescue could
// not read and made up: their numbers are not kept. Throws DbError.
Mend Apply(CDatabase& db, const std::array<bool, 4>& madeUp = {});

} // namespace RescuedFramework
