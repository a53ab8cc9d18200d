#pragma once

#include <QString>

#include <array>

// A week of the timetable indexed [period][day]: the model shows it and the scheduler works on
// it in place. There is room for 14 periods a day and 7 days; row 0 and column 0 are never used.
namespace Week {
constexpr int MaxPeriods = 14;
constexpr int MaxDays = 7;
constexpr int Rows = MaxPeriods + 1;
constexpr int Cols = MaxDays + 1;
constexpr bool Valid(int period, int day) { return period >= 1 && period <= MaxPeriods && day >= 1 && day <= MaxDays; }
} // namespace Week

template <typename T>
using WeekGrid = std::array<std::array<T, Week::Cols>, Week::Rows>;
using WeekCells = WeekGrid<QString>;
using WeekInts = WeekGrid<int>;

template <typename T>
void FillWeek(WeekGrid<T>& week, const T& value)
{
    for (auto& row : week)
        row.fill(value);
}
