#include "dialogs/OwnedItems.h"
#include <charconv>
#include <string_view>
#include "platform/Log.h"
#include "platform/Prefs.h"

namespace {
constexpr char SEPARATOR = ',';
}  // namespace

std::set<int32_t> OwnedItems::Read() const {
    std::set<int32_t> ids;
    const std::string stored = Prefs::GetString(key_);
    std::string_view rest = stored;
    while (!rest.empty()) {
        const size_t split = rest.find(SEPARATOR);
        const std::string_view part = rest.substr(0, split);
        int32_t id = 0;
        const auto [end, error] = std::from_chars(part.data(), part.data() + part.size(), id);
        if (error == std::errc() && end == part.data() + part.size()) ids.insert(id);
        else Log::Error("Unreadable owned id \"" + std::string(part) + "\" in " + key_ + ", skipped");
        rest = split == std::string_view::npos ? std::string_view() : rest.substr(split + 1);
    }
    return ids;
}

bool OwnedItems::Has(int32_t id) const { return id == starterId_ || Read().count(id) > 0; }

void OwnedItems::Add(int32_t id) const {
    if (Has(id)) return;
    const std::string stored = Prefs::GetString(key_);
    Prefs::SetString(key_, stored.empty() ? std::to_string(id) : stored + SEPARATOR + std::to_string(id));
}
