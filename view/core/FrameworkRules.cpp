#include "view/core/FrameworkRules.h"

#include "view/core/CourseModel.h"

namespace FrameworkRules {

bool IsValid(int morning, int afternoon, int evening, int weekendMode)
{
    if (morning < 0 || morning > 8 || afternoon < 0 || afternoon > 6 || evening < 0 || evening > 5)
        return false;
    if (weekendMode < 0 || weekendMode > 2)
        return false;
    const int periods = morning + afternoon + evening;
    return periods >= 1 && periods <= Week::MaxPeriods;
}

Derived Derive(int morning, int afternoon, int evening, int weekendMode)
{
    Derived d;
    d.days = weekendMode + 5;
    d.noonRow = (morning > 0 && afternoon + evening > 0) ? morning + 1 : 0;
    d.eveningRow = (afternoon > 0 && evening > 0) ? morning + afternoon + 1 + (d.noonRow != 0 ? 1 : 0) : 0;
    d.periodsPerDay = morning + afternoon + evening;
    return d;
}

} // namespace FrameworkRules
