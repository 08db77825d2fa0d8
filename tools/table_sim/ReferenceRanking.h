#pragma once
#include <cstdint>
#include <vector>
#include "cards/CardType.h"

// The simulator's own hand ranking, written apart from the game's evaluator so that the audit does not
// agree with the game by sharing its mistakes: every five of the cards is scored plainly and the best
// score kept. Slow, and simple enough to check by eye.
class ReferenceRanking {
public:
    // Higher is better; equal scores tie. Five to seven cards.
    static uint64_t Score(const std::vector<CardRef>& cards);

private:
    static uint64_t ScoreFive(const CardType* const five[5]);
};
