#pragma once
#include <cstdint>
#include <random>
#include <string>

class HandController;

// Plays the human's seat from its own seeded generator, so the game's draws stay the game's: folds,
// checks, calls, raises of any size, all-ins and clocks that run out. Now and then it first tries a
// command the rules must refuse (out of turn, a check facing a bet, a raise too small, a second action
// for the same turn) and checks that the refusal changed nothing.
class ScriptedHuman {
public:
    explicit ScriptedHuman(uint32_t seed) : random_(seed) {}

    // Plays the human's turn. False, with `broken` set, when a refused command changed the table.
    bool Act(HandController& table, int seat, std::string& broken);

private:
    bool TryRefused(HandController& table, int seat, std::string& broken);
    void Choose(HandController& table, int seat);
    int Roll(int sides) { return std::uniform_int_distribution<int>(0, sides - 1)(random_); }

    std::mt19937 random_;
};
