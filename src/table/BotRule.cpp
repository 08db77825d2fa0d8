#include "table/BotRule.h"
#include <cstdlib>
#include "cards/CardType.h"
#include "cards/HandEvaluator.h"

namespace {
// Jack or higher counts as a high card for the pre-flop rows; the ace is 14.
constexpr int32_t HIGH_VALUE = 10;
}  // namespace

BotRule::Row BotRule::PickRow(int32_t hand, const CardType& first, const CardType& second) {
    return hand >= HandEvaluator::HIGH_CARD ? PickMadeHandRow(hand) : PickPreflopRow(first, second);
}

BotRule::Row BotRule::PickPreflopRow(const CardType& first, const CardType& second) {
    const bool firstHigh = first.value > HIGH_VALUE;
    const bool secondHigh = second.value > HIGH_VALUE;
    if (first.value == second.value) return {4, 6, Choice::CallOrRaise};
    if (first.suit == second.suit) return {5, 8, Choice::CallOrRaise};
    if (std::abs(first.value - second.value) == 1) return {4, 7, Choice::CallOrFold};
    if (firstHigh && secondHigh) return {4, 8, Choice::CallOrFold};
    if (firstHigh || secondHigh) return {4, 6, Choice::CallOrFold};
    return {7, 10, Choice::CallOrFold};
}

BotRule::Row BotRule::PickMadeHandRow(int32_t hand) {
    if (hand >= HandEvaluator::FLUSH) return {2, 3, Choice::CallOrRaise};
    switch (hand) {
        case HandEvaluator::STRAIGHT: return {2, 4, Choice::CallOrRaise};
        case HandEvaluator::THREE_OF_A_KIND: return {3, 5, Choice::CallOrRaise};
        case HandEvaluator::TWO_PAIRS: return {4, 6, Choice::CallOrRaise};
        case HandEvaluator::PAIR: return {5, 7, Choice::CallOrRaise};
        default: return {6, 8, Choice::CallOrFold};
    }
}
