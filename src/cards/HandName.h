#pragma once
#include <string>
#include <vector>
#include "cards/CardType.h"

// The words players read for a hand, wherever a hand is named: the result banner, the label under the
// human's cards and the hand rankings. "Pair of Sevens", "Two pair, Kings and Fives", "Full house, Queens
// over Sixes", "Straight, Nine high", "Royal flush".
class HandName {
public:
    // The full name of a hand of `category` (a hand evaluator category) made of `cards`: its best five,
    // or the two hole cards before the flop. Empty for no hand; the kind alone when no card is given.
    static std::string Of(int category, const std::vector<CardRef>& cards);
    // The kind alone, as the rankings list it: "Two pair", "Royal flush"; empty for no hand.
    static std::string Kind(int category);
    // "Seven", or "Sevens" for the plural; value 2 to 14.
    static std::string Rank(int value, bool plural);
};
