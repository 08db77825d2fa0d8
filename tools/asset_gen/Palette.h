#pragma once
#include "Color.h"
#include "ColorRamp.h"

// The game's colours in one place, so felt, panels, buttons and wheels agree.
struct Palette {
    static constexpr Color NAVY = Color::Hex(0x16213E);
    static constexpr Color NAVY_DEEP = Color::Hex(0x0B1226);
    static constexpr Color NAVY_LIGHT = Color::Hex(0x24345C);
    static constexpr Color GOLD = Color::Hex(0xF2C14E);
    static constexpr Color GOLD_LIGHT = Color::Hex(0xFFE9A3);
    static constexpr Color GOLD_DARK = Color::Hex(0xA8741A);
    static constexpr Color CARD_RED = Color::Hex(0x8E1B24);
    static constexpr Color CARD_RED_DARK = Color::Hex(0x560B14);
    static constexpr Color INK = Color::Hex(0x1B1E2B);

    // Polished gold: bright top edge, deep middle band, warm bottom; on rims, text and badges.
    static ColorRamp Gold() {
        return ColorRamp{{0.0f, GOLD_LIGHT}, {0.45f, GOLD}, {0.7f, GOLD_DARK}, {1.0f, Color::Hex(0xE0A63A)}};
    }
};
