#pragma once
#include <cstdint>
#include <optional>
#include <string>
#include <nlohmann/json_fwd.hpp>

// Reading outside JSON without trusting its shape: every accessor gives the default when the member is
// missing or of another type.
class Json {
public:
    // The parsed document, or nothing for text that is not JSON (every byte of it counts, a NUL included)
    // or nests too deep.
    static std::optional<nlohmann::json> Parse(const std::string& text);
    static int32_t GetInt(const nlohmann::json& object, const std::string& member, int32_t fallback = 0);
    static std::string GetString(const nlohmann::json& object, const std::string& member,
                                 const std::string& fallback = "");
    static const nlohmann::json* GetArray(const nlohmann::json& object, const std::string& member);
    static constexpr int MAX_DEPTH = 32;
};
