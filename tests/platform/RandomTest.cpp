#include "platform/Random.h"

#include <climits>
#include <set>
#include <vector>
#include <gtest/gtest.h>

namespace {

std::vector<int> Draws(uint32_t seed, int count) {
    Random::Seed(seed);
    std::vector<int> draws;
    for (int i = 0; i < count; ++i) draws.push_back(Random::Range(0, 1000));
    return draws;
}

TEST(RandomTest, SameSeedReplaysTheSameDraws) {
    EXPECT_EQ(Draws(42, 100), Draws(42, 100));
    EXPECT_NE(Draws(42, 100), Draws(43, 100));
}

TEST(RandomTest, RangeStaysInsideItsBoundsAndReachesBothEnds) {
    Random::Seed(7);
    const struct {
        int min;
        int max;
    } ranges[] = {{0, 2}, {-3, 3}, {10, 16}, {INT_MIN, INT_MIN + 4}, {INT_MAX - 4, INT_MAX}};
    for (const auto& range : ranges) {
        std::set<int> seen;
        for (int i = 0; i < 500; ++i) {
            const int value = Random::Range(range.min, range.max);
            ASSERT_GE(value, range.min);
            ASSERT_LT(value, range.max);
            seen.insert(value);
        }
        EXPECT_EQ(seen.size(), size_t(range.max - range.min)) << range.min;
    }
}

TEST(RandomTest, EmptyOrReversedRangeGivesItsMinimum) {
    EXPECT_EQ(Random::Range(5, 5), 5);
    EXPECT_EQ(Random::Range(5, 2), 5);
    const int wide = Random::Range(INT_MIN, INT_MAX);
    EXPECT_LT(wide, INT_MAX);
}

TEST(RandomTest, FloatRangeIsInclusive) {
    Random::Seed(3);
    for (int i = 0; i < 1000; ++i) {
        const float value = Random::RangeFloat(-1.5f, 2.5f);
        ASSERT_GE(value, -1.5f);
        ASSERT_LE(value, 2.5f);
    }
}

}  // namespace
