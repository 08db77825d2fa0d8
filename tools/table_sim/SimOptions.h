#pragma once
#include <cstdint>
#include <functional>
#include <string>
#include <vector>

// The simulator's command line. Each flag takes one value; a flag is one entry of Flags(), so a new
// one is a line there and a field here.
struct SimOptions {
    int64_t hands = 1000;
    uint32_t seed = 1;
    // A folder for the hand history of the simulated hands and its two exports; none when empty.
    std::string exportHistory;
    // Empty for the game's own table; "sharp-vs-classic" or "sharp-vs-calling" for a match of bots.
    std::string bots;

    // False, with the reason in `error`, for an unknown flag or a value it does not take.
    bool Parse(int argc, char** argv, std::string& error);

    struct Flag {
        const char* name;
        const char* value;  // what the value is, for the usage line
        std::function<bool(SimOptions&, const std::string&)> set;
    };
    static const std::vector<Flag>& Flags();
    static std::string Usage();
};
