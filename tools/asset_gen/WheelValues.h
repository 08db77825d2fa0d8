#pragma once
#include <array>
#include <cstdint>

// The lucky wheel's prizes by sector index. Sector i is painted centred 45 * i degrees clockwise from
// 12 o'clock, so a wheel turned to rest at 45 * i shows sector i under the pointer. The lobby's layout
// gives its wheels these same values: change them there and here together, or the wheel pays
// something other than what it shows.
struct WheelValues {
    static constexpr int SECTORS = 8;
    static constexpr std::array<int64_t, SECTORS> COINS = {50000, 500, 1000, 1500, 2000, 2500, 3000, 5000};
    static constexpr std::array<int64_t, SECTORS> MULTIPLIERS = {1, 2, 10, 1, 3, 1, 2, 5};
};
