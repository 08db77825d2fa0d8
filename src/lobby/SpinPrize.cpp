#include "lobby/SpinPrize.h"
#include <charconv>
#include <limits>
#include "platform/Log.h"
#include "platform/Prefs.h"
#include "profile/GameUtils.h"

namespace {
// Stored as "<coins> <factor>", both plain digits.
constexpr char SEPARATOR = ' ';

bool ParsePositive(std::string_view text, int64_t& value) {
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    return error == std::errc() && end == text.data() + text.size() && value > 0;
}
}  // namespace

int64_t SpinPrize::Total() const {
    constexpr int64_t most = std::numeric_limits<int64_t>::max();
    if (coins <= 0 || factor <= 0) return 0;
    return coins > most / factor ? most : coins * factor;
}

std::string SpinPrize::Text() const {
    return GameUtils::FormatMoneyDot(coins, ",") + " \u00d7 " + std::to_string(factor) + " = " +
           GameUtils::FormatMoneyDot(Total(), ",");
}

void SpinPrize::Store() const {
    Prefs::SetString(PENDING_KEY, std::to_string(coins) + SEPARATOR + std::to_string(factor));
}

std::optional<SpinPrize> SpinPrize::Pending() {
    if (!Prefs::HasKey(PENDING_KEY)) return std::nullopt;
    const std::string record = Prefs::GetString(PENDING_KEY);
    const size_t split = record.find(SEPARATOR);
    SpinPrize prize;
    if (split != std::string::npos && ParsePositive(std::string_view(record).substr(0, split), prize.coins) &&
        ParsePositive(std::string_view(record).substr(split + 1), prize.factor))
        return prize;
    // Kept as it is for anyone looking into the store; it pays nothing.
    Log::Error("Unreadable pending spin prize \"" + record + "\", not paid");
    return std::nullopt;
}

void SpinPrize::Clear() { Prefs::DeleteKey(PENDING_KEY); }
