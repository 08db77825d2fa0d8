#pragma once
#include <cstdint>
#include <string>
#include <vector>
#include "cards/CardType.h"

// What one seat holds in a hand, for the rules: its hole cards, then the board cards as they come, and
// the result of the last evaluation (category, name and best five, least significant first).
class SeatHand {
public:
    void Clear();
    void Add(CardRef card);
    // Ranks the known cards; fewer than five give category 0, the name "None" and no best five.
    void Evaluate();

    int32_t Category() const { return category_; }
    const std::string& Name() const { return name_; }
    const std::vector<CardRef>& BestFive() const { return best_; }
    const std::vector<CardRef>& Known() const { return known_; }
    // 1 if this hand beats the other, -1 if it loses, 0 on a tie. Suits never count.
    int32_t Compare(const SeatHand& other) const;

private:
    std::vector<CardRef> known_;
    std::vector<CardRef> best_;
    std::string name_ = "None";
    int32_t category_ = 0;
};
