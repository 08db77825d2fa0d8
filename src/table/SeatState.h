#pragma once
#include <cstdint>

// A seat's standing in the hand. A seat keeps Call, Check or Raise until its next turn, and Fold, AllIn
// or RaiseAll until the next hand. AllIn is every chip in without going above the street's highest bet
// (a call); RaiseAll is every chip in going above it (a raise, which reopens the betting).
enum class SeatState : int32_t { None, Fold, Call, Check, Raise, RaiseAll, AllIn };
