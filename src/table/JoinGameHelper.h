#pragma once
#include <cstdint>

// Carries the stake chosen in the lobby to the table: the lobby writes the small blind just before it
// loads the table, the pot manager reads it once when the table opens. It lives for the whole run and
// is not stored, so a table opened before any stake was chosen has a small blind of 0.
class JoinGameHelper {
public:
    static inline int32_t smallBlind = 0;
};
