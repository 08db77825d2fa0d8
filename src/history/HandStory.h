#pragma once
#include <string>
#include <vector>
#include "history/HandRecord.h"

// A stored hand told street by street for the history's detail view: the seats, every action with its
// amount, the board as it came, the showdown's cards and hand names, and who won which pot.
class HandStory {
public:
    struct Line {
        enum class Kind { Heading, Action, Result };
        Kind kind = Kind::Action;
        std::string text;
    };
    static std::vector<Line> Of(const HandRecord& hand);
};
