#pragma once
#include <cstdint>
#include <string>

// The words on the human's buttons and over the raise slider, with the exact amounts a decision
// depends on: "Check" or "Call 250", "Bet" for the first bet of a street and "Raise" after it,
// "Raise to 1,250", and "All in 6,160" when the amount is every chip the seat holds.
class ActionLabels {
public:
    static constexpr const char* FOLD = "Fold";

    // `stack` is what the seat holds behind its street bet.
    static std::string Call(int64_t toCall, int64_t stack);
    // The raise button's word: "Bet" while nobody has bet this street (`highestBet` 0), else "Raise".
    static std::string RaiseWord(int64_t highestBet);
    // What the slider's amount does: "Bet 400", "Raise to 1,250", or "All in 6,160" at `maxRaiseTo`.
    static std::string RaiseTo(int64_t raiseTo, int64_t highestBet, int64_t maxRaiseTo);
};
