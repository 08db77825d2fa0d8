#pragma once
#include <gtest/gtest.h>
#include <memory>
#include <string>
#include <vector>
#include "EventLog.h"
#include "table/HandController.h"

// The rules engine alone: no screen, no node, no clock. A test seats the table, stacks the deck, then
// plays a hand as a list of commands and compares what it heard.
class RulesTable : public ::testing::Test {
public:
    struct Move {
        int expectedSeat;
        PlayerAction action;
    };

protected:
    static constexpr int SEATS = 7;

    std::unique_ptr<HandController> table;
    std::shared_ptr<EventLog> log = std::make_shared<EventLog>();
    int64_t storedBalance = -1;

    // Seats the given stacks at seats 0, 1, 2, …; seat 0 is the human's. The first hand's button goes
    // to `button`.
    void Seat(const std::vector<int64_t>& stacks, int button = 0, int64_t smallBlind = 10);
    // The hole cards of the seats dealt in (table order), then the board, as card ids "14_1".
    void StackDeck(const std::vector<std::string>& cards);
    // Takes every step that needs no seat's action until a seat holds the turn or the hand is over.
    void RunToTurn();
    // Plays the hand: each action goes to the seat that holds the turn, which must be `expectedSeat`.
    void Play(const std::vector<Move>& moves);
    void PlayToEnd(const std::vector<Move>& moves);
    // Every seat that gets a turn folds, until the hand is over.
    void FoldToOne();
    int64_t StackOf(int seat) const { return table->At(seat).stack.Stack(); }
    int64_t TotalChips() const;
};
