#pragma once
#include <cstdint>
#include <functional>
#include <string>

// The persistent key-value store: 32-bit integers and strings by key. An absent integer reads 0, an
// absent string the empty text; reading a text as an integer gives 0, reading an integer as a string
// gives its digits. Every write is committed before the call returns, so a killed app never loses a
// write that returned.
//
// When the store cannot take writes (another program holds it, a read-only folder, a full disk), the
// changes are kept in memory, the game goes on with them, and opening is tried again now and then
// (waiting longer each time); once the store opens they are written. A change made while the store
// could not even be read never overwrites a value saved in it.
class Prefs {
public:
    static constexpr const char* CANNOT_SAVE_NOTICE = "Your progress cannot be saved right now: ";
    static constexpr const char* RESET_NOTICE = "Your saved game could not be read and was reset; a copy was kept.";

    // Opens (or creates) prefs.sqlite in the folder. A file that is not a database or fails its
    // integrity check is moved aside, never deleted, and a fresh store is started. Returns false when
    // the store cannot take writes; it is then read if it can be, and tried again later.
    static bool Open(const std::string& folder);
    // Writes what it can (Sync), then closes; changes still only in memory are lost, and logged.
    static void Close();
    // Brings the file up to date: writes the changes kept in memory if the store takes them now, and
    // folds the write-ahead log into the file. Called when the game goes to the background and by Close.
    static void Sync();
    // What the player should be told about the store (it was reset, or cannot save), once; empty when
    // there is nothing new to tell.
    static std::string TakeNotice();
    // The folder the game keeps its data in: $POCKET_HOLDEM_DATA_DIR when set, else the platform's
    // per-user folder for the game.
    static std::string DataFolder();
    // The file the open store lives in (opening it first if no open was tried), empty when none is
    // open. Other records the game keeps on the device, like the hand history, share the file in
    // tables of their own, so one file holds everything and a damaged one is set aside as a whole.
    static std::string StoreFile();

    static bool HasKey(const std::string& key);
    static void DeleteKey(const std::string& key);
    static int32_t GetInt(const std::string& key);
    static void SetInt(const std::string& key, int32_t value);
    static std::string GetString(const std::string& key);
    static void SetString(const std::string& key, const std::string& value);

    // Runs after every write the store committed. The page build hands the file to the browser's
    // storage there, since the browser keeps nothing the game writes until it is told to. Set by the backend.
    static void SetAfterCommit(std::function<void()> afterCommit);
    // The platform refused to keep the store (a browser in private mode, storage full): the game plays
    // on without saving and the player hears of it once, through TakeNotice.
    static void ReportSavingRefused(const std::string& why);
    // Makes the writes of `writes` land together or not at all: a killed app keeps all of them or
    // none (a payout and the record that it was paid, say). False, logged, when they did not land.
    static bool WriteTogether(const std::function<void()>& writes);
};
