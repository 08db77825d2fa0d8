#include "platform/Prefs.h"

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <limits>
#include "platform/Clock.h"
#include "platform/Log.h"
#include "platform/PrefsStore.h"
#include "platform/sdl/SdlPaths.h"

namespace fs = std::filesystem;

namespace {

constexpr const char* FILE_NAME = "prefs.sqlite";
// SQLite's companions of a database file; they belong to it and move aside with it.
constexpr const char* COMPANIONS[] = {"-wal", "-shm", "-journal"};

struct PrefsState {
    PrefsStore store;
    // Set once an open was attempted, so a store that cannot be opened is not retried on every call.
    bool openTried = false;
};

PrefsState& State() {
    static PrefsState state;
    return state;
}

PrefsStore* Store() {
    PrefsState& state = State();
    if (!state.openTried) Prefs::Open(Prefs::DataFolder());
    return state.store.IsOpen() ? &state.store : nullptr;
}

// prefs.sqlite.broken-20261223-071500, with -2, -3... when a file of that name is already kept.
fs::path AsideName(const fs::path& file) {
    const UtcTime now = Clock::Now();
    char stamp[32];
    std::snprintf(stamp, sizeof stamp, "%04d%02d%02d-%02d%02d%02d", now.year, now.month, now.day, now.hour,
                  now.minute, now.second);
    const std::string base = file.string() + ".broken-" + stamp;
    fs::path aside = base;
    std::error_code error;
    for (int copy = 2; fs::exists(aside, error); ++copy) aside = base + "-" + std::to_string(copy);
    return aside;
}

// Never deletes: the damaged file stays for anyone who wants to rescue it. False when it could not be
// moved, since a fresh store on top of it would then lose it.
bool MoveAside(const fs::path& file, const fs::path& aside) {
    std::error_code error;
    fs::rename(file, aside, error);
    if (error) {
        Log::Error("cannot move the damaged store aside: " + error.message());
        return false;
    }
    for (const char* companion : COMPANIONS) {
        const fs::path from = file.string() + companion;
        if (!fs::exists(from, error)) continue;
        fs::rename(from, aside.string() + companion, error);
        if (error) {
            Log::Error("cannot move " + from.string() + " aside: " + error.message());
            return false;
        }
    }
    return true;
}

bool OpenFresh(const fs::path& file, const std::string& damage) {
    const fs::path aside = AsideName(file);
    Log::Error("the store " + file.string() + " is damaged (" + damage + "); keeping it as " +
               aside.filename().string() + " and starting a fresh store");
    if (!MoveAside(file, aside)) return false;
    std::string why;
    if (State().store.Open(file.string(), why) == PrefsStore::OpenResult::Opened) return true;
    Log::Error("cannot start a fresh store " + file.string() + ": " + why);
    return false;
}

void LogLostChange(const char* change, const std::string& key, const std::string& why) {
    Log::Error(std::string("the store could not ") + change + " " + key + ": " + why);
}

void Write(const std::string& key, const PrefsStore::Value& value) {
    PrefsStore* store = Store();
    std::string why = "no store is open";
    if (store == nullptr || !store->Write(key, value, why)) LogLostChange("write", key, why);
}

}  // namespace

bool Prefs::Open(const std::string& folder) {
    Close();
    PrefsState& state = State();
    state.openTried = true;
    std::error_code error;
    fs::create_directories(folder, error);
    const fs::path file = fs::path(folder) / FILE_NAME;
    std::string why;
    switch (state.store.Open(file.string(), why)) {
        case PrefsStore::OpenResult::Opened:
            return true;
        case PrefsStore::OpenResult::Broken:
            return OpenFresh(file, why);
        case PrefsStore::OpenResult::Failed:
            break;
    }
    Log::Error("cannot open the store " + file.string() + ": " + why);
    return false;
}

void Prefs::Close() {
    PrefsState& state = State();
    state.store.Close();
    state.openTried = false;
}

std::string Prefs::DataFolder() {
    const char* fromEnvironment = std::getenv("POCKET_HOLDEM_DATA_DIR");
    if (fromEnvironment != nullptr && *fromEnvironment != '\0') {
        std::error_code error;
        fs::create_directories(fromEnvironment, error);
        if (error) Log::Error(std::string("cannot create the data folder ") + fromEnvironment + ": " + error.message());
        return fromEnvironment;
    }
    std::string folder = SdlPaths::PrefPath("PocketHoldem", "PocketHoldem");
    if (folder.empty()) {
        Log::Error("the platform has no data folder for the game; using the working folder");
        return ".";
    }
    while (folder.size() > 1 && folder.back() == '/') folder.pop_back();
    return folder;
}

bool Prefs::HasKey(const std::string& key) {
    PrefsStore* store = Store();
    return store != nullptr && store->Read(key).has_value();
}

void Prefs::DeleteKey(const std::string& key) {
    PrefsStore* store = Store();
    std::string why = "no store is open";
    if (store == nullptr || !store->Remove(key, why)) LogLostChange("delete", key, why);
}

int32_t Prefs::GetInt(const std::string& key) {
    PrefsStore* store = Store();
    const auto value = store != nullptr ? store->Read(key) : std::nullopt;
    const auto* number = value ? std::get_if<int64_t>(&*value) : nullptr;
    // A number that does not fit was not written through this interface: treat it as absent.
    if (number == nullptr || *number < std::numeric_limits<int32_t>::min() ||
        *number > std::numeric_limits<int32_t>::max()) {
        return 0;
    }
    return int32_t(*number);
}

void Prefs::SetInt(const std::string& key, int32_t value) { Write(key, int64_t(value)); }

std::string Prefs::GetString(const std::string& key) {
    PrefsStore* store = Store();
    const auto value = store != nullptr ? store->Read(key) : std::nullopt;
    const auto* text = value ? std::get_if<std::string>(&*value) : nullptr;
    return text != nullptr ? *text : std::string();
}

void Prefs::SetString(const std::string& key, const std::string& value) { Write(key, value); }
