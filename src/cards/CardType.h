#pragma once
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

// One playing card. Records are shared, never copied: the best five of an evaluation and the winner
// highlight at the end of a hand point at the very records that were dealt and compare them by identity.
struct CardType {
    int32_t value = 0;  // 2 to 10, 11 jack, 12 queen, 13 king, 14 ace
    int32_t suit = 0;   // 1 to 4; orders equal ranks in sorted lists and picks the picture, never strength
    std::string id;     // "<value>_<suit>", also the name of the card's picture
    int32_t rand = 0;   // kept for the record's shape; nothing reads it

    void Init(int v, int s, std::string i) {
        id = std::move(i);
        value = v;
        suit = s;
    }
    void Init() {
        value = 0;
        suit = 0;
        id.clear();
    }
};

using CardRef = std::shared_ptr<CardType>;
