#pragma once
#include <string>
#include "history/HandRecord.h"

// A stored hand in the open Poker Hand History format (.phh, TOML): variant "NT", the antes, blinds and
// starting stacks, and the actions as "d dh p1 AhKd", "p2 cbr 300", "d db 2c7d9h" lines. Players are
// numbered from the first seat after the button, the button last, as the format orders them; cards the
// human did not see are "????".
class PhhWriter {
public:
    static constexpr const char* VENUE = "Pocket Hold'em";

    // One hand's fields, each line ending in a newline.
    static std::string Write(const HandRecord& hand);
};
