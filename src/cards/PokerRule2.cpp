#include "cards/PokerRule2.h"
#include <array>
#include "cards/HandEvaluator.h"
#include "platform/Log.h"

int PokerRule2::CheckPoker(const std::vector<CardRef>& listCard, std::vector<CardRef>& poker) {
    if (listCard.size() < HandEvaluator::MIN_CARDS) return HandEvaluator::NONE;
    std::array<HandEvaluator::Card, HandEvaluator::MAX_CARDS> cards{};
    const size_t count = listCard.size();
    bool valid = count <= HandEvaluator::MAX_CARDS;
    for (size_t i = 0; valid && i < count; ++i) {
        valid = listCard[i] != nullptr;
        if (valid) cards[i] = {static_cast<uint8_t>(listCard[i]->value), static_cast<uint8_t>(listCard[i]->suit)};
    }
    const std::span<const HandEvaluator::Card> known(cards.data(), valid ? count : 0);
    if (!valid || !HandEvaluator::IsValidHand(known)) {
        Log::Error("CheckPoker: not a hand of five to seven distinct cards; ranked as none");
        return HandEvaluator::NONE;
    }
    HandEvaluator::Best best;
    const int category = HandEvaluator::Evaluate(known, best);
    poker.clear();
    for (uint8_t index : best) poker.push_back(listCard[index]);
    return category;
}

std::string PokerRule2::GetBranchPoker(int i) {
    static const char* const names[] = {"None",     "Hight card", "Pair",      "Two pairs",      "Three of a kind",
                                        "Straight", "Flush",      "Full House", "Four of a kind", "Straight Flush",
                                        "Royal Flush"};
    return i >= 1 && i <= 10 ? names[i] : names[0];
}
