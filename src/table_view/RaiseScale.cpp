#include "table_view/RaiseScale.h"
#include <algorithm>
#include <cmath>

RaiseScale::RaiseScale(int64_t minRaiseTo, int64_t maxRaiseTo)
    : min_(std::min(minRaiseTo, maxRaiseTo)), max_(maxRaiseTo) {}

int64_t RaiseScale::RaiseToAt(float value) const {
    if (value >= 1 || max_ <= min_) return max_;
    if (value <= 0) return min_;
    const int64_t exact = min_ + static_cast<int64_t>(std::floor(double(value) * double(max_ - min_)));
    return std::max(min_, exact - exact % STEP);
}

float RaiseScale::ValueFor(int64_t raiseTo) const {
    if (max_ <= min_) return 1;
    return static_cast<float>(std::clamp(double(raiseTo - min_) / double(max_ - min_), 0.0, 1.0));
}
