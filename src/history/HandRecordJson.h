#pragma once
#include <optional>
#include <string>
#include "history/HandRecord.h"

// A hand record as the JSON text the store keeps. Reading checks every member's kind and every index
// and card, so a damaged or edited row is refused with a reason instead of showing a wrong hand.
// The hand's number is not part of the text: it is the row's, given by the store.
class HandRecordJson {
public:
    static std::string Write(const HandRecord& hand);
    // Nothing, with `why`, when the text is not a whole, consistent hand.
    static std::optional<HandRecord> Read(const std::string& text, std::string& why);
};
