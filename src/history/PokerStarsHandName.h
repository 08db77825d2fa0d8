#pragma once
#include <string>
#include "history/ShownHandRank.h"

// A made hand in the words the largest online poker room prints at the showdown and in its summary
// ("two pair, Kings and Eights", "a straight, Three to Seven"), which hand-tracking programs read.
class PokerStarsHandName {
public:
    static std::string Of(const ShownHandRank& strength);
    // The rank's name alone, "Ace"; `plural` gives "Aces", "Sixes".
    static std::string Rank(int32_t value, bool plural = false);
};
