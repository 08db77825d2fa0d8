#include "cards/SeatHand.h"
#include <algorithm>
#include "cards/PokerRule2.h"

void SeatHand::Clear() {
    known_.clear();
    best_.clear();
    category_ = 0;
    name_ = PokerRule2::GetBranchPoker(0);
}

void SeatHand::Add(CardRef card) { known_.push_back(std::move(card)); }

void SeatHand::Evaluate() {
    best_.clear();
    category_ = PokerRule2::CheckPoker(known_, best_);
    name_ = PokerRule2::GetBranchPoker(category_);
}

int32_t SeatHand::Compare(const SeatHand& other) const {
    if (category_ != other.category_) return category_ > other.category_ ? 1 : -1;
    const size_t count = std::min(best_.size(), other.best_.size());
    for (size_t i = count; i-- > 0;) {
        if (best_[i]->value != other.best_[i]->value) return best_[i]->value > other.best_[i]->value ? 1 : -1;
    }
    return 0;
}
