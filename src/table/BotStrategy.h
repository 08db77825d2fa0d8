#pragma once
#include "table/DecisionContext.h"
#include "table/PlayerAction.h"

// How a bot chooses its action. It sees only what its seat may know; the engine plays what it returns
// (and treats an illegal choice as a check when that is free, otherwise a fold).
class BotStrategy {
public:
    virtual ~BotStrategy() = default;
    virtual PlayerAction Decide(const DecisionContext& context) = 0;
};
