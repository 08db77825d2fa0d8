#include "table_view/ActionLabels.h"
#include "profile/GameUtils.h"

std::string ActionLabels::Call(int64_t toCall, int64_t stack) {
    if (toCall <= 0) return "Check";
    // A call for every chip is an all-in, for no more than the seat holds.
    if (toCall >= stack) return "All in " + GameUtils::FormatMoneyExact(stack);
    return "Call " + GameUtils::FormatMoneyExact(toCall);
}

std::string ActionLabels::RaiseWord(int64_t highestBet) { return highestBet > 0 ? "Raise" : "Bet"; }

std::string ActionLabels::RaiseTo(int64_t raiseTo, int64_t highestBet, int64_t maxRaiseTo) {
    const std::string amount = GameUtils::FormatMoneyExact(raiseTo);
    if (raiseTo >= maxRaiseTo) return "All in " + GameUtils::FormatMoneyExact(maxRaiseTo);
    return highestBet > 0 ? "Raise to " + amount : "Bet " + amount;
}
