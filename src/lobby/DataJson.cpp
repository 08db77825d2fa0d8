#include "lobby/DataJson.h"
#include <nlohmann/json.hpp>
#include "platform/Json.h"

std::optional<DataJson> DataJson::Parse(const std::string& text) {
    const std::optional<nlohmann::json> document = Json::Parse(text);
    if (!document || !document->is_object()) return std::nullopt;
    DataJson data;
    if (const nlohmann::json* entries = Json::GetArray(*document, "datas")) {
        for (const nlohmann::json& entry : *entries)
            if (entry.is_object()) data.datas.push_back(Model::FromJson(entry));
    }
    return data;
}
