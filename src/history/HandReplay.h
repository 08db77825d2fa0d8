#pragma once
#include <cstdint>
#include <string>
#include <vector>
#include "history/HandRecord.h"

// A stored hand stepped through as the replay shows it: the deal, each blind and action, each street's
// cards, the showdown and the payout. Each frame is the whole table at that moment, so stepping back is
// as cheap as stepping on. A bot's cards appear only from the showdown on, as they did at the table.
class HandReplay {
public:
    struct SeatFrame {
        std::string name;
        int64_t stack = 0;
        int64_t bet = 0;  // in front of the seat this street
        bool folded = false;
        std::vector<std::string> cards;  // face up; empty while hidden
    };
    struct Frame {
        std::vector<SeatFrame> seats;
        std::vector<std::string> board;
        int64_t pot = 0;      // gathered from the streets before
        int32_t actor = -1;   // the seat that just acted, -1 for the dealer
        std::string caption;  // what happened, in words
    };

    explicit HandReplay(const HandRecord& hand);
    int Steps() const { return int(frames_.size()); }
    // `step` is clamped to the frames there are.
    const Frame& At(int step) const;

private:
    void Deal();
    void Play(const HandRecord::Action& action);
    void OpenStreet(HandRecord::Street street);
    void Gather();
    void Showdown();
    void Payout();
    void Push(int32_t actor, std::string caption);

    HandRecord hand_;
    Frame now_;
    std::vector<Frame> frames_;
};
