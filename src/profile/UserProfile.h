#pragma once
#include <cstdint>
#include <string>

// The gateway to the three profile entries of the store: coin balance, name and avatar id. Nothing is
// cached; every read goes to the store, so a change made anywhere shows at the next read.
class UserProfile {
public:
    static constexpr const char* USER_MONEY_KEY = "UserMoney";
    static constexpr const char* USER_AVATAR_KEY = "UserAvatar";
    static constexpr const char* USER_NAME_KEY = "UserName";

    // What an unreadable or missing balance counts as, and the balance of a first run.
    static constexpr int64_t DEFAULT_MONEY = 10000;
    static constexpr const char* DEFAULT_NAME = "Player";

    // Moves the entries of older releases to their current keys, then writes the first-run defaults of
    // whatever is still missing. Safe to run on every lobby start.
    static void CheckOldData();

    // The stored balance, never negative. Text that is not a 64-bit whole number counts as
    // DEFAULT_MONEY (logged on every read, the text left as it is). The magnitude of the one value
    // without a positive twin, -9223372036854775808, reads as INT64_MAX.
    static int64_t GetMoney();
    // Stores the magnitude of money; INT64_MIN is stored as INT64_MAX.
    static void SetMoney(int64_t money);

    static std::string GetName();
    // Stored as given: no trimming, no length limit, the empty text allowed.
    static void SetName(const std::string& name);

    static int32_t GetAvatarId();
    static void SetAvatarId(int32_t id);
};
