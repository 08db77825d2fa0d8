#pragma once
#include <cstdint>
#include <string>

// The simulator's command line: --hands N --seed S.
struct SimOptions {
    int64_t hands = 1000;
    uint32_t seed = 1;

    // False, with the reason in `error`, for an unknown flag or a value that is not a positive number.
    bool Parse(int argc, char** argv, std::string& error);
};
