#include "table/SeatStack.h"
#include <algorithm>
#include <utility>

SeatStack::SeatStack(int64_t stack, BalanceWriter writer) : writer_(std::move(writer)) { SetStack(stack); }

void SeatStack::StartHand() {
    streetBet_ = 0;
    inHand_ = 0;
}

int64_t SeatStack::Bet(int64_t amount) {
    const int64_t moved = std::clamp<int64_t>(amount, 0, stack_);
    streetBet_ += moved;
    inHand_ += moved;
    SetStack(stack_ - moved);
    return moved;
}

void SeatStack::Return(int64_t amount) {
    streetBet_ -= amount;
    inHand_ -= amount;
    SetStack(stack_ + amount);
}

int64_t SeatStack::Gather() { return std::exchange(streetBet_, 0); }

void SeatStack::Win(int64_t amount) { SetStack(stack_ + amount); }

void SeatStack::Adjust(int64_t delta) { SetStack(stack_ + delta); }

void SeatStack::SetStack(int64_t stack) {
    stack_ = stack;
    if (writer_) writer_(stack_);
}
