#pragma once
#include <array>
#include "cards/Equity.h"
#include "table/BotStrategy.h"

// The thinking bot: it weighs its chance of winning against the hands still in (estimated by the
// equity engine from its own cards and the board alone; it never sees another seat's cards) against
// the price of staying in. It folds weak hands facing bets, bets and raises strong ones in fractions of
// the pot, shoves short stacks with good hands, and now and then bluffs a scary board when nobody has
// bet and few are left to act.
class SharpBot : public BotStrategy {
public:
    // Deals drawn for each estimate after the flop: a few thousand stay well inside the think time.
    static constexpr int SAMPLES = 2000;

    explicit SharpBot(uint64_t seed = 1, int samples = SAMPLES);
    PlayerAction Decide(const DecisionContext& context) override;

    // Its share of the pot at showdown against `opponents` random hands. Before the flop the answer
    // depends only on the shape of the hole cards, so it is worked out once per shape and kept.
    double EquityOf(const DecisionContext& context, int opponents);

private:
    Equity equity_;
    int samples_;

    PlayerAction Bet(const DecisionContext& context, double equity, int opponents);
    PlayerAction Answer(const DecisionContext& context, double equity, int opponents);
    static PlayerAction RaiseTo(const DecisionContext& context, int64_t raiseTo);
    static int64_t PotWithBets(const DecisionContext& context);
    static bool IsScary(const DecisionContext& context);
};
