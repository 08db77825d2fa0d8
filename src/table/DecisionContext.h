#pragma once
#include <array>
#include <cstdint>
#include <vector>
#include "cards/CardType.h"

// What one seat may know when it decides: its own hole cards, the board, the chips on the table and
// where it sits. Other seats' cards are never in it.
struct DecisionContext {
    struct Opponent {
        int seat = 0;
        int64_t stack = 0;
        int64_t streetBet = 0;
        bool folded = false;
        bool allIn = false;
    };

    int seat = 0;
    std::array<CardRef, 2> hole;
    std::vector<CardRef> board;
    // The category of the seat's best hand so far: 0 before the flop, 1 (high card) to 10 after it.
    int32_t handCategory = 0;
    int64_t stack = 0;
    int64_t streetBet = 0;
    int64_t highestBet = 0;  // the street's highest bet
    int64_t toCall = 0;
    int64_t minRaiseTo = 0;
    int64_t maxRaiseTo = 0;
    bool canRaise = false;
    int64_t potTotal = 0;  // gathered from earlier streets, without this street's bets
    int64_t smallBlind = 0;
    int64_t bigBlind = 0;
    int button = 0;
    // Seats still to act after this one in the order of play on this street.
    int seatsToActAfter = 0;
    // Some seat went all in as a raise in this hand: the classic bots stop raising then.
    bool anyAllInRaise = false;
    std::vector<Opponent> opponents;  // the other seats dealt in, in table order
};
