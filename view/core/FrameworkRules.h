#pragma once

#include "scheduling/core/Frame.h"

// The period layout the model can hold, and the frame drawn from it.
namespace FrameworkRules {

// Morning 0..8, afternoon 0..6, evening 0..5, weekend mode 0..2 and 1..14 periods a day.
bool IsValid(int morning, int afternoon, int evening, int weekendMode);
// The frame of a stored layout: weekend mode 0, 1, 2 gives 5, 6, 7 days.
sched::Frame Derive(int morning, int afternoon, int evening, int weekendMode);

} // namespace FrameworkRules
