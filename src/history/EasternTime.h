#pragma once
#include <cstdint>
#include "platform/Clock.h"

// US Eastern time, which the largest online poker room stamps on every hand and which hand-tracking
// programs read: UTC-5, and UTC-4 from 2:00 on the second Sunday of March to 2:00 on the first Sunday
// of November (the rule since 2007).
class EasternTime {
public:
    static UtcTime Of(int64_t utcSeconds);
    static bool IsDaylightSaving(int64_t utcSeconds);
};
