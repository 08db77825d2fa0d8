#pragma once
#include <cstdint>
#include <functional>
#include <memory>
#include <random>
#include <string>
#include <vector>
#include "PayoutAudit.h"
#include "ScriptedHuman.h"

class HandController;
class SeatManager;
struct SimOptions;

// The table's rules played with no screen and no waits: bots by their rule, the human by a seeded
// script, seats joining and leaving as seat management says. After every hand it checks that the
// hand's chips are conserved, that no stack is below zero and that the stored balance is the human's
// stack, and the payout audit checks every payout. When the human runs short the table stops as it
// would for a player; the simulator then tops the balance up and opens a table again.
class TableSim {
public:
    static constexpr int SEATS = 7;
    static constexpr int HUMAN_SEAT = 0;

    explicit TableSim(const SimOptions& options);
    ~TableSim();

    // Run on every table the simulator opens, before its first hand: more listeners, other bots.
    std::vector<std::function<void(HandController&)>> onTableOpened;

    // Plays until the asked number of hands is settled or an invariant breaks (`broken` says which).
    bool Run(std::string& broken);
    int64_t Hands() const { return hands_; }
    int64_t Visits() const { return visits_; }
    const PayoutAudit& Audit() const { return *audit_; }

private:
    void OpenTable();
    bool PlayHand(std::string& broken);
    bool PlayStep(std::string& broken);
    int64_t ChipsAtTable() const;
    bool CheckAfterHand(int64_t chipsBefore, std::string& broken) const;

    int64_t wanted_;
    int64_t hands_ = 0;
    int64_t visits_ = 0;
    int64_t storedBalance_ = 0;
    ScriptedHuman human_;
    std::mt19937 stakes_;
    std::shared_ptr<PayoutAudit> audit_;
    std::unique_ptr<HandController> table_;
    std::unique_ptr<SeatManager> seats_;
};
