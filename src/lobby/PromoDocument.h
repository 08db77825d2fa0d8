#pragma once
#include <optional>
#include <string>
#include <vector>
#include "lobby/PromoEntry.h"

// The promotion document: {"datas": [entry, ...]}, the entries in the order they are shown.
struct PromoDocument {
    std::vector<PromoEntry> datas;

    // The document in `text`, or nothing when the text is not JSON, nests too deep or is not a JSON
    // object. A "datas" that is missing or not an array gives no entries; elements of it that are not
    // objects are skipped, since they carry no entry at all.
    static std::optional<PromoDocument> Parse(const std::string& text);
};
