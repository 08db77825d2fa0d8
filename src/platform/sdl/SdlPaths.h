#pragma once
#include <string>

// The platform's per-user data folder, from SDL. Free of SDL headers so the store can ask for it.
class SdlPaths {
public:
    // The writable folder SDL keeps for this organisation and application, created if needed; the
    // empty text when the platform has none.
    static std::string PrefPath(const std::string& organisation, const std::string& application);
};
