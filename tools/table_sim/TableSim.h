#pragma once
#include <cstdint>
#include <string>
#include "HandAudit.h"
#include "ScriptedHuman.h"

class Engine;
struct SimOptions;

// The real table screen run headless, in large fixed steps of game time, with the human scripted.
// When the human runs short of chips the table stops as it would for a player; the simulator then tops
// the stored balance up and opens the table again, at a stake of its choosing.
class TableSim {
public:
    explicit TableSim(const SimOptions& options);

    // Plays until the asked number of hands is settled or an invariant breaks (`broken` says which).
    bool Run(Engine& engine, std::string& broken);
    int64_t Hands() const { return hands_; }
    int64_t Visits() const { return visits_; }

private:
    void OpenTable(Engine& engine);
    bool Step(Engine& engine, std::string& broken);

    int64_t wanted_;
    int64_t hands_ = 0;
    int64_t visits_ = 0;
    ScriptedHuman human_;
    HandAudit audit_;
    std::mt19937 stakes_;
    bool handOpen_ = false;
    double lastSettled_ = 0;
};
