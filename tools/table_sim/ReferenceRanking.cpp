#include "ReferenceRanking.h"
#include <algorithm>
#include <array>
#include <bit>
#include <utility>

namespace {
enum Category : uint64_t { HIGH, PAIR, TWO_PAIR, TRIPS, STRAIGHT, FLUSH, FULL_HOUSE, QUADS, STRAIGHT_FLUSH };

// The top card of a straight, 0 when the five values (descending, distinct) are not one.
int StraightTop(const std::array<int, 5>& v) {
    if (v[0] - v[4] == 4) return v[0];
    if (v[0] == 14 && v[1] == 5 && v[4] == 2) return 5;  // the ace plays low
    return 0;
}
}  // namespace

uint64_t ReferenceRanking::ScoreFive(const CardType* const five[5]) {
    std::array<int, 15> count{};
    bool flush = true;
    for (int i = 0; i < 5; ++i) {
        ++count[five[i]->value];
        flush = flush && five[i]->suit == five[0]->suit;
    }
    // Groups of equal value, the larger group first, then the higher value: collected from the ace
    // down, then moved forward past every smaller group (insertion keeps equal sizes in value order).
    std::array<std::pair<int, int>, 5> groups;
    size_t groupCount = 0;
    for (int value = 14; value >= 2; --value) {
        if (!count[value]) continue;
        size_t at = groupCount++;
        for (; at > 0 && groups[at - 1].first < count[value]; --at) groups[at] = groups[at - 1];
        groups[at] = {count[value], value};
    }
    uint64_t kickers = 0;
    for (size_t i = 0; i < 5; ++i) kickers = kickers * 16 + (i < groupCount ? groups[i].second : 0);
    int straightTop = 0;
    if (groupCount == 5) {
        std::array<int, 5> values;
        for (int i = 0; i < 5; ++i) values[i] = groups[i].second;
        straightTop = StraightTop(values);
    }
    Category category = HIGH;
    if (straightTop && flush) category = STRAIGHT_FLUSH;
    else if (groups[0].first == 4) category = QUADS;
    else if (groups[0].first == 3 && groups[1].first == 2) category = FULL_HOUSE;
    else if (flush) category = FLUSH;
    else if (straightTop) category = STRAIGHT;
    else if (groups[0].first == 3) category = TRIPS;
    else if (groups[0].first == 2 && groups[1].first == 2) category = TWO_PAIR;
    else if (groups[0].first == 2) category = PAIR;
    if (straightTop) kickers = static_cast<uint64_t>(straightTop);
    return (static_cast<uint64_t>(category) << 24) | kickers;
}

uint64_t ReferenceRanking::Score(const std::vector<CardRef>& cards) {
    const unsigned n = static_cast<unsigned>(cards.size());
    uint64_t best = 0;
    // Every choice of five cards, as the set bits of a mask.
    for (unsigned mask = 0; mask < (1u << n); ++mask) {
        if (std::popcount(mask) != 5) continue;
        const CardType* five[5];
        int k = 0;
        for (unsigned i = 0; i < n; ++i)
            if (mask & (1u << i)) five[k++] = cards[i].get();
        best = std::max(best, ScoreFive(five));
    }
    return best;
}
