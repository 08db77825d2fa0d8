#include "SimOptions.h"
#include <charconv>
#include <limits>

namespace {
template <class T>
bool ParseNumber(const std::string& text, T& value) {
    const auto result = std::from_chars(text.data(), text.data() + text.size(), value);
    return result.ec == std::errc() && result.ptr == text.data() + text.size();
}
}  // namespace

bool SimOptions::Parse(int argc, char** argv, std::string& error) {
    for (int i = 1; i < argc; ++i) {
        const std::string flag = argv[i];
        if (i + 1 >= argc) {
            error = flag + " needs a value";
            return false;
        }
        const std::string value = argv[++i];
        bool ok = false;
        if (flag == "--hands") ok = ParseNumber(value, hands) && hands > 0;
        else if (flag == "--seed") ok = ParseNumber(value, seed);
        else {
            error = "unknown flag " + flag + " (use --hands N --seed S)";
            return false;
        }
        if (!ok) {
            error = flag + " takes a positive whole number, not \"" + value + "\"";
            return false;
        }
    }
    return true;
}
