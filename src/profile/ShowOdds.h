#pragma once

// The player's choice in settings to see their chance of winning at the table. Off until switched on:
// a first run plays the game as it always was.
class ShowOdds {
public:
    static constexpr const char* SHOW_ODDS_KEY = "ShowOdds";
    static bool IsOn();
    static void Set(bool on);
};
