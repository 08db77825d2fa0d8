#include "cards/Deck.h"
#include <algorithm>
#include <utility>
#include "cards/CardModel.h"
#include "platform/Random.h"

Deck::Deck() {
    size_t i = 0;
    for (int value = 2; value <= 14; ++value)
        for (int suit = 1; suit <= 4; ++suit) {
            all_[i] = std::make_shared<CardType>();
            all_[i++]->Init(value, suit, CardModel::CardId(value, suit));
        }
    remaining_.reserve(SIZE);
    Refill();
}

void Deck::Refill() {
    // A deck stacked for the coming hand stays as it was stacked.
    if (std::exchange(stackedForNextHand_, false)) return;
    remaining_.assign(all_.begin(), all_.end());
    stacked_ = false;
}

CardRef Deck::Draw() {
    if (remaining_.empty()) return nullptr;
    if (stacked_) {
        CardRef card = remaining_.front();
        remaining_.erase(remaining_.begin());
        return card;
    }
    // Which card sits where does not matter once one is drawn at random, so the last fills the gap.
    const auto i = static_cast<size_t>(Random::Range(0, static_cast<int>(remaining_.size())));
    CardRef card = std::move(remaining_[i]);
    remaining_[i] = std::move(remaining_.back());
    remaining_.pop_back();
    return card;
}

void Deck::Stack(std::vector<CardRef> cards) {
    remaining_ = std::move(cards);
    stacked_ = true;
    stackedForNextHand_ = true;
}
