#pragma once
#include <cstdint>

// The game's one source of chance. Every draw of the game goes through it, so a test or the simulator
// that seeds it replays the same deals, bot decisions and seat changes.
class Random {
public:
    // A uniform integer in [minInclusive, maxExclusive); minInclusive when the range is empty.
    static int Range(int minInclusive, int maxExclusive);
    // A uniform float in [minInclusive, maxInclusive].
    static float RangeFloat(float minInclusive, float maxInclusive);
    static void Seed(uint32_t seed);
};
