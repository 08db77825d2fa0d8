#pragma once
#include <cstdint>
#include <string>
#include <vector>

class GamePoker;
class IPlayer;

// The invariants checked around every hand: the chips of the hand's seats are the same after the
// payout as before the blinds, no stack is below zero, and the stored balance is the human's stack.
class HandAudit {
public:
    // When a hand has just been prepared (its blinds are posted in the next frame).
    void OnHandPrepared(const GamePoker& game);
    // Once the hand has been paid out. False, with `broken` naming the invariant, when one fails.
    bool OnHandSettled(const GamePoker& game, std::string& broken) const;

private:
    std::vector<const IPlayer*> seats_;
    int64_t chipsBefore_ = 0;
};
