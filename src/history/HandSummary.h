#pragma once
#include <cstdint>
#include <string>
#include <vector>

// One line of the history list: enough to show it without reading the whole hand.
struct HandSummary {
    int64_t number = 0;
    int64_t startedUtc = 0;
    int64_t smallBlind = 0;
    int64_t bigBlind = 0;
    std::vector<std::string> humanCards;
    std::vector<std::string> board;
    int64_t net = 0;
};
