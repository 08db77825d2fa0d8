#pragma once
#include <cstdint>
#include <string>
#include <vector>
#include "history/HandRecord.h"

// The history's words and numbers as the player reads them: exact amounts with digit grouping (never
// the table's short 1.5K form), cards with their suit signs, times in UTC.
class HistoryText {
public:
    static std::string Chips(int64_t chips);
    // "+1,250" or "-300"; "0" for an even hand.
    static std::string Net(int64_t chips);
    // "A♥ K♦", one space between cards.
    static std::string Cards(const std::vector<std::string>& codes);
    // "24 Dec 13:25".
    static std::string When(int64_t utcSeconds);
    // "Bob raises to 300", "Ann calls all in 1,000".
    static std::string Action(const std::string& name, const HandRecord::Action& action);
    // "50/100".
    static std::string Stakes(int64_t smallBlind, int64_t bigBlind);
};
