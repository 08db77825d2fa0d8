#pragma once
#include "table/BotStrategy.h"

// The table's own bots: the fixed rule of BotRule. Before the flop they judge the shape of their hole
// cards, from the flop on the category of their hand; they look at nothing else but one table-wide
// brake (no raise while a seat is all in by a raise). All draws go through the game's Random, in the
// order k, then r, then the raise's size and its one-in-fifty all-in.
class ClassicBot : public BotStrategy {
public:
    PlayerAction Decide(const DecisionContext& context) override;

    // The rule's two leanings with the bound k already drawn: raise one time in k, otherwise call or
    // check; fold one time in k facing a bet, otherwise call, and check when nothing is to be called.
    static PlayerAction CallOrRaise(const DecisionContext& context, int k);
    static PlayerAction CallOrFold(const DecisionContext& context, int k);

private:
    static PlayerAction CallOrCheck(const DecisionContext& context);
    static PlayerAction Raise(const DecisionContext& context);
};
