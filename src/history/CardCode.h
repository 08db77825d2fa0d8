#pragma once
#include <cstdint>
#include <optional>
#include <string>

// The two-character card codes poker tools share: rank 2-9, T, J, Q, K, A, then suit c, d, h, s
// ("Td" is the ten of diamonds). The game's suits 1 to 4 are clubs, diamonds, hearts and spades.
class CardCode {
public:
    struct Card {
        int32_t value = 0;  // 2 to 14, the ace 14
        int32_t suit = 0;   // 1 to 4
    };

    // Empty for a value or suit out of range.
    static std::string Of(int32_t value, int32_t suit);
    // Nothing when the text is not exactly one valid code.
    static std::optional<Card> Parse(const std::string& code);
};
