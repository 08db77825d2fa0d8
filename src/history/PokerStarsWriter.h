#pragma once
#include <string>
#include "history/HandRecord.h"

// A stored hand as the plain-text hand history the largest online poker room writes, which
// hand-tracking programs import: its header line, the seats, the blinds, "*** HOLE CARDS ***" and a
// section per street, the showdown and "*** SUMMARY ***". Amounts are play chips, no rake. Only the
// cards the human saw appear: its own as "Dealt to", the others' only when they were shown.
class PokerStarsWriter {
public:
    // The table's name in every hand's second line.
    static constexpr const char* TABLE_NAME = "Pocket Holdem";

    // The hand's lines, each ending in a newline; hands in one file are separated by a blank line.
    static std::string Write(const HandRecord& hand);
};
