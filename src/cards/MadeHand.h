#pragma once
#include <string>
#include <vector>
#include "cards/CardType.h"

// The best hand a player holds among the cards they know, from the two hole cards on. From the flop on
// the evaluator ranks them; before it the hole cards make a pair or a high card, which is what players
// call their hand there ("Pair of Aces", "High card, King").
struct MadeHand {
    int category = 0;            // a hand evaluator category; 0 when no card is known
    std::vector<CardRef> cards;  // the cards that make it (the best five from the flop on), weakest first

    static MadeHand Of(const std::vector<CardRef>& known);
    std::string Name() const;
};
