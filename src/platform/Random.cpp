#include "platform/Random.h"

#include <random>

namespace {

std::mt19937& Generator() {
    static std::mt19937 generator{std::random_device{}()};
    return generator;
}

// Rejection sampling on the raw 32-bit draws rather than std::uniform_int_distribution, whose output
// differs between standard libraries: a seeded replay deals the same cards on every platform.
uint32_t Below(uint32_t bound) {
    const uint32_t limit = UINT32_MAX - UINT32_MAX % bound;
    uint32_t draw;
    do {
        draw = Generator()();
    } while (draw >= limit);
    return draw % bound;
}

}  // namespace

int Random::Range(int minInclusive, int maxExclusive) {
    if (maxExclusive <= minInclusive) return minInclusive;
    const auto span = uint32_t(int64_t(maxExclusive) - int64_t(minInclusive));
    return int(int64_t(minInclusive) + Below(span));
}

float Random::RangeFloat(float minInclusive, float maxInclusive) {
    const double unit = double(Generator()()) / double(UINT32_MAX);
    return float(minInclusive + (double(maxInclusive) - minInclusive) * unit);
}

void Random::Seed(uint32_t seed) { Generator().seed(seed); }
