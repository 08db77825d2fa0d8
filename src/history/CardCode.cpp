#include "history/CardCode.h"

namespace {

constexpr const char* RANKS = "23456789TJQKA";
constexpr const char* SUITS = "cdhs";

}  // namespace

std::string CardCode::Of(int32_t value, int32_t suit) {
    if (value < 2 || value > 14 || suit < 1 || suit > 4) return {};
    return {RANKS[value - 2], SUITS[suit - 1]};
}

std::optional<CardCode::Card> CardCode::Parse(const std::string& code) {
    if (code.size() != 2) return std::nullopt;
    const std::string ranks = RANKS;
    const std::string suits = SUITS;
    const size_t rank = ranks.find(code[0]);
    const size_t suit = suits.find(code[1]);
    if (rank == std::string::npos || suit == std::string::npos) return std::nullopt;
    return Card{int32_t(rank) + 2, int32_t(suit) + 1};
}
