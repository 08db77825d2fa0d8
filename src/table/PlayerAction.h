#pragma once
#include <cstdint>

// What a seat does with its turn. `raiseTo` is the street bet a raise ends at; the other kinds ignore
// it. An all-in, or a raise or call for every chip the seat holds, is played as a raise only when it
// goes above the street's highest bet, and as a call otherwise.
struct PlayerAction {
    enum class Kind : int32_t { Fold, Check, Call, RaiseTo, AllIn };

    Kind kind = Kind::Fold;
    int64_t raiseTo = 0;

    static PlayerAction Fold() { return {Kind::Fold, 0}; }
    static PlayerAction Check() { return {Kind::Check, 0}; }
    static PlayerAction Call() { return {Kind::Call, 0}; }
    static PlayerAction RaiseTo(int64_t amount) { return {Kind::RaiseTo, amount}; }
    static PlayerAction AllIn() { return {Kind::AllIn, 0}; }
    bool operator==(const PlayerAction&) const = default;
};
