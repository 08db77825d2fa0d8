#pragma once
#include "table/BotStrategy.h"

// The simplest opponent a thinking bot must beat: it calls every bet and never bets itself.
class CallingBot : public BotStrategy {
public:
    PlayerAction Decide(const DecisionContext& context) override {
        return context.toCall == 0 ? PlayerAction::Check() : PlayerAction::Call();
    }
};
