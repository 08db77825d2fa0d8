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

uint64_t PowerOfTen(int exponent) {
    uint64_t power = 1;
    while (exponent-- > 0) power *= 10;
    return power;
}

// A single-precision number of a million or more, printed like "%g" with seven significant digits.
// Such a number is an exact multiple of 1/16, so it is worked on exactly, as a count of ten-thousandths,
// and rounded the way printf rounds an exact value (half to even).
std::string SevenDigits(float number) {
    const uint64_t tenThousandths = uint64_t(double(number) * 16) * 625;
    const std::string all = std::to_string(tenThousandths);
    const int dropped = int(all.size()) - SHORT_TEXT_DIGITS;
    const uint64_t unit = PowerOfTen(dropped);
    uint64_t kept = tenThousandths / unit;
    const uint64_t rest = tenThousandths % unit;
    if (rest > unit / 2 || (rest == unit / 2 && kept % 2 == 1)) ++kept;
    int exponent = int(all.size()) - 1 - 4;
    if (kept == PowerOfTen(SHORT_TEXT_DIGITS)) {
        kept /= 10;
        ++exponent;
    }
    std::string digits = std::to_string(kept);
    if (exponent < SHORT_TEXT_DIGITS) return digits;  // exactly seven digits before the point
    while (digits.size() > 1 && digits.back() == '0') digits.pop_back();
    const std::string mantissa = digits.size() > 1 ? digits.substr(0, 1) + "." + digits.substr(1) : digits;
    return mantissa + "e+" + (exponent < 10 ? "0" : "") + std::to_string(exponent);
}

// The kept digits ("1.5", "2.0", "9223372036.8") read as a single-precision number and printed like "%g"
// with seven significant digits. Up to seven digits that is the digits themselves without a ".0"; more
// round. Done without the standard library's floating-point text conversions, which look at the locale
// (printf) or are missing from some standard libraries (to_chars), so a device with a decimal comma
// still gets "1.5".
std::string ShortNumber(const std::string& keptDigits) {
    const size_t point = keptDigits.find('.');
    if (point + 1 <= size_t(SHORT_TEXT_DIGITS)) {
        if (keptDigits.back() == '0') return keptDigits.substr(0, point);
        return keptDigits;
    }
    uint64_t whole = 0;
    std::from_chars(keptDigits.data(), keptDigits.data() + point, whole);
    const int tenth = keptDigits[point + 1] - '0';
    return SevenDigits(float(double(whole) + tenth / 10.0));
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
