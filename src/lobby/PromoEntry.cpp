#include "lobby/PromoEntry.h"
#include <nlohmann/json.hpp>
#include "platform/Json.h"

PromoEntry PromoEntry::FromJson(const nlohmann::json& entry) {
    return {Json::GetInt(entry, "id"), Json::GetString(entry, "url"), Json::GetString(entry, "icon"),
            Json::GetString(entry, "title")};
}
