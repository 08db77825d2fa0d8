#include "SimOptions.h"
#include <algorithm>
#include <charconv>

namespace {
template <class T>
bool ParseNumber(const std::string& text, T& value) {
    const auto result = std::from_chars(text.data(), text.data() + text.size(), value);
    return result.ec == std::errc() && result.ptr == text.data() + text.size();
}
}  // namespace

const std::vector<SimOptions::Flag>& SimOptions::Flags() {
    static const std::vector<Flag> flags = {
        {"--hands", "N (hands to play, at least 1)",
         [](SimOptions& o, const std::string& v) { return ParseNumber(v, o.hands) && o.hands > 0; }},
        {"--seed", "S (a whole number)", [](SimOptions& o, const std::string& v) { return ParseNumber(v, o.seed); }},
        {"--export-history", "DIR (a folder for the recorded hands and both exports)",
         [](SimOptions& o, const std::string& v) {
             o.exportHistory = v;
             return !v.empty();
         }},
        {"--bots", "sharp-vs-classic or sharp-vs-calling",
         [](SimOptions& o, const std::string& v) {
             o.bots = v;
             return v == "sharp-vs-classic" || v == "sharp-vs-calling";
         }},
    };
    return flags;
}

std::string SimOptions::Usage() {
    std::string usage = "use";
    for (const Flag& flag : Flags()) usage += std::string(" ") + flag.name + " " + flag.value;
    return usage;
}

bool SimOptions::Parse(int argc, char** argv, std::string& error) {
    for (int i = 1; i < argc; ++i) {
        const std::string name = argv[i];
        const auto& flags = Flags();
        const auto flag = std::find_if(flags.begin(), flags.end(), [&](const Flag& f) { return name == f.name; });
        if (flag == flags.end()) {
            error = "unknown flag " + name + " (" + Usage() + ")";
            return false;
        }
        if (i + 1 >= argc) {
            error = name + " needs a value: " + flag->value;
            return false;
        }
        const std::string value = argv[++i];
        if (!flag->set(*this, value)) {
            error = name + " takes " + flag->value + ", not \"" + value + "\"";
            return false;
        }
    }
    return true;
}
