#pragma once
#include <array>
#include <cstdint>
#include <string>
#include <vector>
#include "table/TableListener.h"

// Checks every payout with code of its own: it rebuilds what each seat put in from the blinds and
// actions it heard (less the chips that came back), builds the pots by contribution, ranks the hands
// with ReferenceRanking, shares each pot (odd chips one at a time from the first seat after the
// button) and compares every seat's payout with what the table paid.
class PayoutAudit : public TableListener {
public:
    explicit PayoutAudit(int seatCount);

    // The first payout that differed, empty while none did.
    const std::string& FirstFault() const { return firstFault_; }
    int64_t Faults() const { return faults_; }
    int64_t SidePots() const { return sidePots_; }
    int64_t SplitPots() const { return splitPots_; }
    int64_t PayoutsChecked() const { return payoutsChecked_; }

    void OnHandStarted(const HandStarted& e) override;
    void OnBlindPosted(const BlindPosted& e) override;
    void OnHoleCardsDealt(const HoleCardsDealt& e) override;
    void OnSeatActed(const SeatActed& e) override;
    void OnStreetClosed(const StreetClosed& e) override;
    void OnBoardDealt(const BoardDealt& e) override;
    void OnHandSettled(const HandSettled& e) override;

private:
    struct SeatRecord {
        bool dealtIn = false;
        bool folded = false;
        int64_t putIn = 0;
        std::array<CardRef, 2> hole;
        uint64_t score = 0;
    };
    std::vector<int64_t> ExpectedPayouts();
    void SharePot(int64_t pot, const std::vector<int>& eligible, std::vector<int64_t>& paid);
    uint64_t ScoreOf(int seat) const;
    void Fault(const std::string& what);

    std::vector<SeatRecord> seats_;
    std::vector<CardRef> board_;
    int button_ = 0;
    int64_t handNumber_ = 0;
    std::string firstFault_;
    int64_t faults_ = 0;
    int64_t sidePots_ = 0;
    int64_t splitPots_ = 0;
    int64_t payoutsChecked_ = 0;
};
