#pragma once
#include <functional>
#include <string>

class HandController;

// Plays one hand on the rules engine from its start to its settlement, with no waits: `step` takes
// each next step (an engine step, or the action of the seat holding the turn). False, with the reason
// in `broken`, when the hand will not start, a step fails or the hand never ends.
class HandDriver {
public:
    static constexpr int MAX_STEPS_PER_HAND = 2000;  // no hand takes this many; one that does has stalled

    static bool PlayHand(HandController& table, const std::function<bool(std::string&)>& step, std::string& broken);
};
