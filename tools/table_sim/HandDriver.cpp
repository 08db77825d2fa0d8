#include "HandDriver.h"
#include "table/HandController.h"

bool HandDriver::PlayHand(HandController& table, const std::function<bool(std::string&)>& step, std::string& broken) {
    if (const CommandResult started = table.StartHand(); !started) {
        broken = "a hand would not start: " + started.Reason();
        return false;
    }
    for (int steps = 0; table.HandInPlay(); ++steps) {
        if (steps == MAX_STEPS_PER_HAND) {
            broken = "a hand never ended";
            return false;
        }
        if (!step(broken)) return false;
    }
    return true;
}
