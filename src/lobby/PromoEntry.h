#pragma once
#include <cstdint>
#include <string>
#include <nlohmann/json_fwd.hpp>

// One entry of the promotion document. The document comes from the web, so a member that is missing
// or of another type leaves its field at the default instead of failing the whole entry.
struct PromoEntry {
    int32_t id = 0;     // carried, not used
    std::string url;    // the link opened when the entry is pressed
    std::string icon;   // the web address of the entry's picture
    std::string title;  // the caption

    static PromoEntry FromJson(const nlohmann::json& entry);
};
