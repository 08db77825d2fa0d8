#pragma once
#include <string>
#include <vector>
#include "cards/CardType.h"

// Ranks the cards a seat knows (five to seven) into a category from 1 (high card) to 10 (royal flush),
// 0 when fewer than five are known, with the best five in the order two hands are compared by: least
// significant first. The best five are the caller's own records, never copies, and the caller's list
// is never changed.
class PokerRule2 {
public:
    // On category 0 `poker` is left as it was.
    static int CheckPoker(const std::vector<CardRef>& listCard, std::vector<CardRef>& poker);
    // The name of a category; "None" for 0 and for any number outside 1 to 10.
    static std::string GetBranchPoker(int i);
};
