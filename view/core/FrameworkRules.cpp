/*
 * Checks a stored period layout against fixed bounds and turns it into a scheduling frame; Derive
 * does no checking of its own.
 */
#include "view/core/FrameworkRules.h"

#include "school/store/Week.h"

namespace FrameworkRules {

bool IsValid(int morning, int afternoon, int evening, int weekendMode)
{
    if (morning < 0 || morning > 8 || afternoon < 0 || afternoon > 6 || evening < 0 || evening > 5)
        return false;
    if (weekendMode < 0 || weekendMode > 2)
        return false;
    const int periods = morning + afternoon + evening;
    // Each part may be zero, but the day needs at least one period: 0, 0, 0 passes every range
    // above yet fails here.
    return periods >= 1 && periods <= Week::MaxPeriods;
}

sched::Frame Derive(int morning, int afternoon, int evening, int weekendMode)
{
    return sched::Frame{morning, afternoon, evening, weekendMode + 5};
}

} // namespace FrameworkRules
