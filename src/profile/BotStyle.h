#pragma once

// Which bots the table seats, the player's choice in settings: the table's own Classic bots, the
// thinking Sharp ones, or a mix in which every bot draws its style as it sits down.
class BotStyle {
public:
    enum class Style { Classic = 0, Sharp = 1, Mixed = 2 };
    static constexpr Style STYLES[] = {Style::Classic, Style::Sharp, Style::Mixed};

    // The stored choice: 0 Classic (also when absent or unknown), 1 Sharp, 2 Mixed.
    static constexpr const char* BOT_STYLE_KEY = "BotStyle";
    static Style Get();
    static void Set(Style style);

    // "Classic", "Sharp", "Mixed", as settings show them.
    static const char* Name(Style style);
    // The style of a bot taking a seat now: the chosen one, or under Mixed Classic or Sharp with even
    // chances. Only Mixed draws a number, so the other choices leave the game's draws as they were.
    static Style ForNewSeat();
};
