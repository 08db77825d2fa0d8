#pragma once
#include <cstdint>

// How the raise slider's position becomes the street bet a raise ends at, and back: the left end is
// the minimum raise, the right end every chip the seat holds, and in between the amount is rounded down
// to a multiple of ten chips (never below the minimum), so the label never promises more than the stack.
class RaiseScale {
public:
    static constexpr int64_t STEP = 10;

    RaiseScale(int64_t minRaiseTo, int64_t maxRaiseTo);

    int64_t RaiseToAt(float value) const;
    // The slider position that shows `raiseTo` (a preset's amount).
    float ValueFor(int64_t raiseTo) const;

private:
    int64_t min_;
    int64_t max_;
};
