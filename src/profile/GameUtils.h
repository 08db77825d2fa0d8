#pragma once
#include <cstdint>
#include <string>

// Texts shared by both screens, and the flag that remembers whether the player has answered the
// request to rate the game. Every text is the same whatever the device's locale.
class GameUtils {
public:
    // The short coin text of balances, stacks, bets, pots and stakes: 1500 is "1.5K", 123456 is
    // "123.4K", 2000000000 is "2B". The digit behind the point is cut, never rounded.
    static std::string FormatMoney(int64_t num);
    // Digits grouped by three from the right with separator between groups: 1234567 with "." is
    // "1.234.567".
    static std::string FormatMoneyDot(int64_t money, const std::string& separator);
    // Every digit, grouped by commas: 6160 is "6,160". For the amounts a player decides on and is paid,
    // where the short text would hide what is at stake.
    static std::string FormatMoneyExact(int64_t money);
    // Seconds as minutes and seconds, "01:30"; minutes are not wrapped into hours. A negative time
    // (a countdown already past) shows as "00:00".
    static std::string FormatTimeString(int32_t time);

    // True until the player has answered the rate request or opened the store page.
    static bool IsShowRate();
    static void ShowRate();
};
