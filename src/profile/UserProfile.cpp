#include "profile/UserProfile.h"

#include <charconv>
#include <limits>
#include <optional>
#include <string_view>

#include "platform/Log.h"
#include "platform/Prefs.h"

namespace {

// Keys of older releases, moved to the current ones by CheckOldData.
constexpr const char* OLD_MONEY_KEY = "Money";
constexpr const char* OLD_NAME_KEY = "PlayerName";
constexpr const char* OLD_AVATAR_KEY = "PlayerAvatar";

constexpr std::string_view WHITE_SPACE = " \t\n\v\f\r";
// Enough of a bad stored text to recognise it in the log without flooding it.
constexpr size_t MAX_LOGGED_CHARS = 40;

constexpr uint64_t INT64_MIN_MAGNITUDE = uint64_t{1} << 63;

// |money| without overflow; INT64_MIN has no positive twin and becomes the largest balance.
int64_t Magnitude(int64_t money) {
    if (money == std::numeric_limits<int64_t>::min()) return std::numeric_limits<int64_t>::max();
    return money < 0 ? -money : money;
}

std::string_view Trim(std::string_view text) {
    const size_t first = text.find_first_not_of(WHITE_SPACE);
    if (first == std::string_view::npos) return {};
    const size_t last = text.find_last_not_of(WHITE_SPACE);
    return text.substr(first, last - first + 1);
}

// The magnitude of a signed 64-bit decimal ("  -250 " gives 250), or nothing when the text is not
// one. The digits are read unsigned so that "-9223372036854775808" parses before it is clamped.
std::optional<int64_t> ParseMagnitude(std::string_view text) {
    text = Trim(text);
    bool negative = false;
    if (!text.empty() && (text.front() == '+' || text.front() == '-')) {
        negative = text.front() == '-';
        text.remove_prefix(1);
    }
    uint64_t digits = 0;
    const char* end = text.data() + text.size();
    const auto [stop, error] = std::from_chars(text.data(), end, digits);
    if (text.empty() || error != std::errc{} || stop != end) return std::nullopt;
    const uint64_t limit = negative ? INT64_MIN_MAGNITUDE : uint64_t(std::numeric_limits<int64_t>::max());
    if (digits > limit) return std::nullopt;
    if (digits == INT64_MIN_MAGNITUDE) return std::numeric_limits<int64_t>::max();
    return int64_t(digits);
}

// The stored text may be anything; control characters would break the log's one-line entries.
std::string QuoteForLog(std::string_view text) {
    std::string quoted = "\"";
    for (char c : text.substr(0, MAX_LOGGED_CHARS)) quoted += (static_cast<unsigned char>(c) < 0x20) ? '?' : c;
    quoted += text.size() > MAX_LOGGED_CHARS ? "\"..." : "\"";
    return quoted;
}

}  // namespace

void UserProfile::CheckOldData() {
    // Each old entry is written to its new key before the old key goes, so an app killed in between
    // keeps both and simply migrates the same value again at the next start.
    if (Prefs::HasKey(OLD_MONEY_KEY)) {
        SetMoney(Prefs::GetInt(OLD_MONEY_KEY));
        Prefs::DeleteKey(OLD_MONEY_KEY);
    }
    if (Prefs::HasKey(OLD_NAME_KEY)) {
        SetName(Prefs::GetString(OLD_NAME_KEY));
        Prefs::DeleteKey(OLD_NAME_KEY);
    }
    if (Prefs::HasKey(OLD_AVATAR_KEY)) {
        SetAvatarId(Prefs::GetInt(OLD_AVATAR_KEY));
        Prefs::DeleteKey(OLD_AVATAR_KEY);
    }
    if (!Prefs::HasKey(USER_MONEY_KEY)) SetMoney(DEFAULT_MONEY);
    if (!Prefs::HasKey(USER_AVATAR_KEY)) SetAvatarId(0);
    if (!Prefs::HasKey(USER_NAME_KEY)) SetName(DEFAULT_NAME);
}

int64_t UserProfile::GetMoney() {
    const std::string text = Prefs::GetString(USER_MONEY_KEY);
    if (const std::optional<int64_t> money = ParseMagnitude(text)) return *money;
    Log::Error(std::string("UserProfile.GetMoney: \"") + USER_MONEY_KEY + "\" holds " + QuoteForLog(text) +
               ", not a 64-bit whole number; the balance counts as " + std::to_string(DEFAULT_MONEY));
    return DEFAULT_MONEY;
}

void UserProfile::SetMoney(int64_t money) {
    char digits[24];
    const auto result = std::to_chars(digits, digits + sizeof digits, Magnitude(money));
    Prefs::SetString(USER_MONEY_KEY, std::string(digits, result.ptr));
}

std::string UserProfile::GetName() { return Prefs::GetString(USER_NAME_KEY); }

void UserProfile::SetName(const std::string& name) { Prefs::SetString(USER_NAME_KEY, name); }

int32_t UserProfile::GetAvatarId() { return Prefs::GetInt(USER_AVATAR_KEY); }

void UserProfile::SetAvatarId(int32_t id) { Prefs::SetInt(USER_AVATAR_KEY, id); }
