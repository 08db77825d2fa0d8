#include "history/ShownHandRank.h"

#include <algorithm>
#include <set>
#include "cards/HandEvaluator.h"
#include "history/CardCode.h"

namespace {

bool IsStraight(int category) {
    return category == HandEvaluator::STRAIGHT || category == HandEvaluator::STRAIGHT_FLUSH ||
           category == HandEvaluator::ROYAL_FLUSH;
}

// Larger groups first, then higher values: pairs before their kicker, the three before the pair.
std::array<int32_t, 5> BySignificance(std::array<int32_t, 5> values, int category) {
    std::array<int, 15> count = {};
    for (const int32_t value : values) ++count[size_t(value)];
    std::sort(values.begin(), values.end(), [&count](int32_t a, int32_t b) {
        return count[size_t(a)] != count[size_t(b)] ? count[size_t(a)] > count[size_t(b)] : a > b;
    });
    // The five-high straight counts its ace as one.
    if (IsStraight(category) && values[0] == 14 && values[1] == 5) {
        std::rotate(values.begin(), values.begin() + 1, values.end());
        values[4] = 1;
    }
    return values;
}

}  // namespace

std::optional<ShownHandRank> ShownHandRank::Of(const std::vector<std::string>& cards) {
    if (cards.size() < size_t(HandEvaluator::MIN_CARDS) || cards.size() > size_t(HandEvaluator::MAX_CARDS)) {
        return std::nullopt;
    }
    std::vector<HandEvaluator::Card> parsed;
    for (const std::string& code : cards) {
        const auto card = CardCode::Parse(code);
        if (!card) return std::nullopt;
        parsed.push_back({uint8_t(card->value), uint8_t(card->suit)});
    }
    if (std::set<std::string>(cards.begin(), cards.end()).size() != cards.size()) return std::nullopt;
    HandEvaluator::Best best;
    ShownHandRank strength;
    strength.category = HandEvaluator::Evaluate(parsed, best);
    std::array<int32_t, 5> values;
    for (size_t i = 0; i < values.size(); ++i) values[i] = parsed[best[i]].value;
    strength.values = BySignificance(values, strength.category);
    return strength;
}

int64_t ShownHandRank::Key() const {
    int64_t key = category;
    for (const int32_t value : values) key = key * 16 + value;
    return key;
}
