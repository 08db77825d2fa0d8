#include "lobby/PromoDocument.h"
#include <nlohmann/json.hpp>
#include "platform/Json.h"

std::optional<PromoDocument> PromoDocument::Parse(const std::string& text) {
    const std::optional<nlohmann::json> document = Json::Parse(text);
    if (!document || !document->is_object()) return std::nullopt;
    PromoDocument data;
    if (const nlohmann::json* entries = Json::GetArray(*document, "datas")) {
        for (const nlohmann::json& entry : *entries)
            if (entry.is_object()) data.datas.push_back(PromoEntry::FromJson(entry));
    }
    return data;
}
