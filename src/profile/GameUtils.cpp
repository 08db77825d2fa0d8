#include "profile/GameUtils.h"

#include <algorithm>
#include <charconv>

#include "platform/Prefs.h"

namespace {

constexpr const char* IS_SHOW_RATE_KEY = "Is_Show_Rate";
constexpr const char* SUFFIXES[] = {"", "K", "M", "B"};
constexpr size_t MAX_SUFFIX = 3;
// The short text keeps at most this many significant digits, so huge balances round and then
// switch to exponent form ("9.223372e+09B").
constexpr int SHORT_TEXT_DIGITS = 7;

// Unsigned, so the magnitude of INT64_MIN is exact.
uint64_t Magnitude(int64_t value) { return value < 0 ? 0 - uint64_t(value) : uint64_t(value); }

std::string Sign(int64_t value) { return value < 0 ? "-" : ""; }

std::string Digits(uint64_t value) {
    char text[24];
    const auto result = std::to_chars(text, text + sizeof text, value);
    return std::string(text, result.ptr);
}

// The kept digits read as a single-precision number and printed like "%g" with seven significant
// digits. from_chars and to_chars never look at the locale, so a device with a decimal comma still
// gets "1.5".
std::string ShortNumber(const std::string& keptDigits) {
    float number = 0;
    std::from_chars(keptDigits.data(), keptDigits.data() + keptDigits.size(), number);
    char text[32];
    const auto result =
        std::to_chars(text, text + sizeof text, number, std::chars_format::general, SHORT_TEXT_DIGITS);
    return std::string(text, result.ptr);
}

}  // namespace

std::string GameUtils::FormatMoney(int64_t num) {
    const std::string digits = Digits(Magnitude(num));
    const size_t suffix = std::min((digits.size() - 1) / 3, MAX_SUFFIX);
    if (suffix == 0) return Sign(num) + digits;
    const size_t beforePoint = digits.size() - 3 * suffix;
    const std::string kept = digits.substr(0, beforePoint) + "." + digits[beforePoint];
    return Sign(num) + ShortNumber(kept) + SUFFIXES[suffix];
}

std::string GameUtils::FormatMoneyDot(int64_t money, const std::string& separator) {
    const std::string digits = Digits(Magnitude(money));
    std::string text = Sign(money);
    for (size_t i = 0; i < digits.size(); ++i) {
        if (i > 0 && (digits.size() - i) % 3 == 0) text += separator;
        text += digits[i];
    }
    return text;
}

std::string GameUtils::FormatMoneyExact(int64_t money) { return FormatMoneyDot(money, ","); }

std::string GameUtils::FormatTimeString(int32_t time) {
    time = std::max(time, 0);
    const int32_t minutes = time / 60;
    const int32_t seconds = time % 60;
    std::string text = time < 600 ? "0" : "";
    text += std::to_string(minutes);
    text += seconds > 9 ? ":" : ":0";
    text += std::to_string(seconds);
    return text;
}

bool GameUtils::IsShowRate() { return Prefs::GetInt(IS_SHOW_RATE_KEY) == 0; }

void GameUtils::ShowRate() { Prefs::SetInt(IS_SHOW_RATE_KEY, 1); }
