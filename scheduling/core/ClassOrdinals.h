#pragma once

#include <span>

// The classes of the school numbered 1, 2, ... in grade order and, within a grade, by class
// number; counts holds the classes of each grade position. The model's class rows, the rules,
// the scheduler and the report all number classes this way.
namespace ClassOrdinals {

int ClassCount(std::span<const int> counts);
// Grade position of a 1-based ordinal; -1 when beyond the last class or below 1.
int GradeOfOrdinal(std::span<const int> counts, int ordinal);
// Ordinal of the first class of a grade (one past the classes before it).
int FirstOrdinalOfGrade(std::span<const int> counts, int grade);

} // namespace ClassOrdinals
