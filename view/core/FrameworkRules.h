#pragma once

// The period layout the model can hold, and the numbers derived from it.
namespace FrameworkRules {

struct Derived {
    int days = 5;
    int noonRow = 0;
    int eveningRow = 0;
    int periodsPerDay = 0;
};

// Morning 0..8, afternoon 0..6, evening 0..5, weekend mode 0..2 and 1..14 periods a day.
bool IsValid(int morning, int afternoon, int evening, int weekendMode);
// Days, noon separator row, evening separator row and periods a day, in that order.
Derived Derive(int morning, int afternoon, int evening, int weekendMode);

} // namespace FrameworkRules
