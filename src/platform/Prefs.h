#pragma once
#include <cstdint>
#include <string>

// The persistent key-value store: 32-bit integers and strings by key. An absent integer reads 0, an
// absent string the empty text; reading a key as the other kind gives that default. Every write is
// committed before the call returns, so a killed app never loses a write that returned.
class Prefs {
public:
    // Opens (or creates) prefs.sqlite in the folder. A file that is not a database or fails its
    // integrity check is moved aside, never deleted, and a fresh store is started. Returns false only
    // when no store at all could be opened; then reads give defaults and writes are dropped (logged).
    static bool Open(const std::string& folder);
    static void Close();
    // The folder the game keeps its data in: $POCKET_HOLDEM_DATA_DIR when set, else the platform's
    // per-user folder for the game.
    static std::string DataFolder();

    static bool HasKey(const std::string& key);
    static void DeleteKey(const std::string& key);
    static int32_t GetInt(const std::string& key);
    static void SetInt(const std::string& key, int32_t value);
    static std::string GetString(const std::string& key);
    static void SetString(const std::string& key, const std::string& value);
};
