#include "table/ClassicBot.h"
#include <algorithm>
#include "platform/Random.h"
#include "table/BotRule.h"

namespace {
constexpr int RAISE_BLINDS_MIN = 1;
constexpr int RAISE_BLINDS_MAX = 10;  // excluded
// One bot raise in this many goes all in.
constexpr int RAISE_ALL_ODDS = 50;
}  // namespace

PlayerAction ClassicBot::Decide(const DecisionContext& context) {
    if (!context.hole[0] || !context.hole[1]) return CallOrCheck(context);
    const BotRule::Row row = BotRule::PickRow(context.handCategory, *context.hole[0], *context.hole[1]);
    const int k = Random::Range(row.minK, row.maxK);
    return row.choice == BotRule::Choice::CallOrRaise ? CallOrRaise(context, k) : CallOrFold(context, k);
}

PlayerAction ClassicBot::CallOrRaise(const DecisionContext& context, int k) {
    // The draw comes first; the table-wide brake is asked only when the draw would raise.
    if (Random::Range(0, k) != 0 || context.anyAllInRaise) return CallOrCheck(context);
    return Raise(context);
}

PlayerAction ClassicBot::CallOrFold(const DecisionContext& context, int k) {
    if (context.toCall == 0) return PlayerAction::Check();
    return Random::Range(0, k) != 0 ? PlayerAction::Call() : PlayerAction::Fold();
}

PlayerAction ClassicBot::CallOrCheck(const DecisionContext& context) {
    return context.toCall == 0 ? PlayerAction::Check() : PlayerAction::Call();
}

// The size is added on top of what the bot already has in the street, as the bots always played: a
// bot that posted the big blind puts the highest bet plus its raise in again.
PlayerAction ClassicBot::Raise(const DecisionContext& context) {
    const int64_t blinds = Random::Range(RAISE_BLINDS_MIN, RAISE_BLINDS_MAX);
    if (Random::Range(0, RAISE_ALL_ODDS) == 0) return PlayerAction::AllIn();
    const int64_t raiseTo = context.streetBet + context.highestBet + blinds * context.smallBlind;
    return PlayerAction::RaiseTo(std::max(raiseTo, context.minRaiseTo));
}
