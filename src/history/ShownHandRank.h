#pragma once
#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

// What five to seven cards make: the category and the best five's values, most telling first (the
// group that decides, then the kickers; a straight from its top card, the five-high one as 5 4 3 2 1).
// The key orders any two hands as the table does, so the best hand ever made is one comparison.
class ShownHandRank {
public:
    // Nothing unless the cards are five to seven different valid codes.
    static std::optional<ShownHandRank> Of(const std::vector<std::string>& cards);

    int category = 0;  // one of HandEvaluator's categories, HIGH_CARD to ROYAL_FLUSH
    std::array<int32_t, 5> values = {};
    int64_t Key() const;
};
