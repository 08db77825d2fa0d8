#pragma once

// How fast the table plays, the player's choice in settings. It sets how long a bot thinks and how long
// the table waits between streets and at the payout; the human's own clock is the same at every speed.
class GameSpeed {
public:
    enum class Speed { Normal = 0, Fast = 1, Turbo = 2 };
    static constexpr Speed SPEEDS[] = {Speed::Normal, Speed::Fast, Speed::Turbo};

    // The stored choice: 0 Normal (also when absent or unknown), 1 Fast, 2 Turbo.
    static constexpr const char* GAME_SPEED_KEY = "GameSpeed";
    static Speed Get();
    static void Set(Speed speed);

    // "Normal", "Fast", "Turbo", as settings show them.
    static const char* Name(Speed speed);
    // A bot's think time in game seconds, drawn afresh for each decision: 2.0 to 2.4 at Normal (in steps
    // of 0.1, as the table always had), 0.8 to 1.0 at Fast, 0.3 at Turbo.
    static float BotThinkSeconds(Speed speed);
    // The share of the normal length that a wait between streets or at the payout takes: 1, 1/2, 1/4.
    static float WaitScale(Speed speed);
};
