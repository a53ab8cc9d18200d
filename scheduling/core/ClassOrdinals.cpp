/*
 * Converts between 1-based class ordinals and grade positions by walking the per-grade class
 * counts in order and summing the counts of the grades before the one asked for.
 */
#include "scheduling/core/ClassOrdinals.h"

namespace ClassOrdinals {

int ClassCount(std::span<const int> counts)
{
    int total = 0;
    for (const int count : counts)
        total += count;
    return total;
}

// Example: counts {3, 2} and ordinal 4: grade 0 covers 1 to 3, so 4 falls in grade 1, which covers
// 4 and 5; ordinal 6 returns -1.
int GradeOfOrdinal(std::span<const int> counts, int ordinal)
{
    int before = 0;
    for (size_t g = 0; g < counts.size(); ++g) {
        if (ordinal > before && ordinal <= before + counts[g])
            return int(g);
        before += counts[g];
    }
    return -1;
}

int FirstOrdinalOfGrade(std::span<const int> counts, int grade)
{
    int before = 0;
    for (int g = 0; g < grade && size_t(g) < counts.size(); ++g)
        before += counts[size_t(g)];
    return before + 1;
}

} // namespace ClassOrdinals
