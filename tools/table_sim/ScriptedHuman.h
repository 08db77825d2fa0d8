#pragma once
#include <cstdint>
#include <random>
#include <string>

class GamePoker;
class IPlayer;

// Plays the human's seat through the seat's own actions, from its own seeded generator so the game's
// draws stay the game's. Now and then it presses twice, or reports a turn that is already over, and
// checks that neither moves the turn again.
class ScriptedHuman {
public:
    explicit ScriptedHuman(uint32_t seed) : random_(seed) {}

    // Acts when the human holds the turn. False, with `broken` set, when a second action or report
    // changed anything.
    bool Act(GamePoker& game, IPlayer& human, std::string& broken);

private:
    void Choose(IPlayer& human);
    int Roll(int sides) { return std::uniform_int_distribution<int>(0, sides - 1)(random_); }

    std::mt19937 random_;
};
