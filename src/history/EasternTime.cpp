#include "history/EasternTime.h"

namespace {

constexpr int64_t HOUR = 3600;
constexpr int64_t DAY = 24 * HOUR;

// Midnight UTC of the n-th Sunday (from 1) of a month.
int64_t NthSunday(int year, int month, int n) {
    const int64_t first = Clock::ToEpochSeconds({year, month, 1, 0, 0, 0});
    // 1970-01-01 was a Thursday: days since then, plus 4, modulo 7 is 0 on a Sunday.
    const int64_t weekday = (first / DAY + 4) % 7;
    return first + ((7 - weekday) % 7 + 7 * (n - 1)) * DAY;
}

}  // namespace

bool EasternTime::IsDaylightSaving(int64_t utcSeconds) {
    const int year = Clock::FromEpochSeconds(utcSeconds).year;
    // 2:00 standard time is 7:00 UTC when summer time begins; 2:00 summer time is 6:00 UTC when it ends.
    const int64_t begins = NthSunday(year, 3, 2) + 7 * HOUR;
    const int64_t ends = NthSunday(year, 11, 1) + 6 * HOUR;
    return utcSeconds >= begins && utcSeconds < ends;
}

UtcTime EasternTime::Of(int64_t utcSeconds) {
    return Clock::FromEpochSeconds(utcSeconds - (IsDaylightSaving(utcSeconds) ? 4 : 5) * HOUR);
}
