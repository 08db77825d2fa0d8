#pragma once
#include <array>
#include <vector>
#include "cards/CardType.h"

// The 52 cards of one table. Every hand starts from the full deck and cards are drawn from it at random
// through the game's Random, so a seeded replay deals the same hands. The records are made once and
// dealt again in later hands; within a hand each is a different record, which is what the winner
// highlight matches by.
class Deck {
public:
    static constexpr int SIZE = 52;

    Deck();
    void Refill();
    // A random card taken out of the deck; none when the deck is empty.
    CardRef Draw();
    bool HasCards() const { return !remaining_.empty(); }
    int Remaining() const { return static_cast<int>(remaining_.size()); }
    // Puts exactly these cards in the deck, to be drawn in the order given (tests, replays); the next
    // Refill leaves them in place.
    void Stack(std::vector<CardRef> cards);

private:
    std::array<CardRef, SIZE> all_;
    std::vector<CardRef> remaining_;
    bool stacked_ = false;
    bool stackedForNextHand_ = false;
};
