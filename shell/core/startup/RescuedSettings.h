#pragma once

#include <QVariant>

class CDatabase;
namespace Rescue {
struct TableResult;
}

// The settings rows of a rescued database, rid of values that a damaged page made up.
namespace RescuedSettings {

// Whether a settings row (1 to 9) can hold these values: Num a whole number in its row's range
// (the periods of the morning, afternoon and evening up to what a day can hold, the weekend mode
// 0 to 2, a school type, the class count, the adjacent-day switch 0 or 1, else 16 bits), Col2 a
// text of printable characters. Garbage read from a damaged page is seldom either.
bool Fits(int row, const QVariant& num, const QVariant& col2);

// Makes every settings row of db whose values its row cannot hold up empty, as a row that
// could not be read, and counts it among settings' blanks and garbled rows. Throws DbError.
void Apply(CDatabase& db, Rescue::TableResult& settings);

} // namespace RescuedSettings
