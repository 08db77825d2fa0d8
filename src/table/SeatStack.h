#pragma once
#include <cstdint>
#include <functional>

// A seat's chips in the rules: the stack, the bet of the current street in front of it, and what it
// has put in during the whole hand, which the pots are built from. The human's stack is the stored coin
// balance, so every change of it goes through the writer at once.
class SeatStack {
public:
    using BalanceWriter = std::function<void(int64_t)>;

    SeatStack() = default;
    SeatStack(int64_t stack, BalanceWriter writer);

    int64_t Stack() const { return stack_; }
    int64_t StreetBet() const { return streetBet_; }
    int64_t InHand() const { return inHand_; }

    void StartHand();
    // Moves up to `amount` chips from the stack to the street bet; what it moved.
    int64_t Bet(int64_t amount);
    // A street bet no other seat matched comes back.
    void Return(int64_t amount);
    // The street bet goes into the pot; what it was.
    int64_t Gather();
    void Win(int64_t amount);
    void Adjust(int64_t delta);

private:
    void SetStack(int64_t stack);

    int64_t stack_ = 0;
    int64_t streetBet_ = 0;
    int64_t inHand_ = 0;
    BalanceWriter writer_;
};
