#pragma once
#include <cstdint>
#include <optional>
#include <string>
#include <variant>

struct sqlite3;
struct sqlite3_stmt;

// One open prefs.sqlite: the connection and its prepared statements. Keys and values only ever reach
// SQLite as bound parameters. Private to Prefs, which decides what to do with a damaged file.
class PrefsStore {
public:
    enum class OpenResult {
        Opened,
        Broken,  // not a database, damaged, or holding some other table: move it aside and start afresh
        Failed,  // could not be opened for another reason (busy, no space, no permission): leave it be
    };
    // A stored value as SQLite holds it: an integer, or text (a real number or a blob, only ever put
    // there by hand, reads as SQLite's text of it); std::monostate for null.
    using Value = std::variant<std::monostate, int64_t, std::string>;
    enum class Access { ReadWrite, ReadOnly };
    // How long a call waits for another program's lock on the file before it gives up.
    static constexpr int LOCK_WAIT_MS = 2000;

    PrefsStore() = default;
    ~PrefsStore();
    PrefsStore(const PrefsStore&) = delete;
    PrefsStore& operator=(const PrefsStore&) = delete;

    // `why` says what went wrong when the result is not Opened. A store opened read-only reads but
    // refuses every write.
    OpenResult Open(const std::string& file, std::string& why, Access access = Access::ReadWrite,
                    int lockWaitMs = LOCK_WAIT_MS);
    void Close();
    bool IsOpen() const { return db_ != nullptr; }
    bool IsWritable() const { return upsert_ != nullptr; }
    // What went wrong last, in words a player understands ("the disk is full").
    std::string Reason() const;
    // Folds the write-ahead log into the file and empties it; false (with `why`) when it could not.
    bool Checkpoint(std::string& why);

    // The value under the key, nothing when absent or unreadable.
    std::optional<Value> Read(const std::string& key);
    // Each write is its own committed transaction; false (with `why`) when it did not land.
    bool Write(const std::string& key, const Value& value, std::string& why);
    bool Remove(const std::string& key, std::string& why);
    // Writes the value, or removes the key when there is none.
    bool Put(const std::string& key, const std::optional<Value>& value, std::string& why);
    // Runs a plain SQL command (no outside input ever reaches it): the transaction brackets.
    bool Execute(const char* sql, std::string& why);

private:
    OpenResult Check(std::string& why);
    OpenResult CheckShape(std::string& why);
    OpenResult Prepare(Access access, std::string& why);
    OpenResult Failure(int code, std::string& why);
    bool Run(sqlite3_stmt* statement, std::string& why);

    int lastCode_ = 0;
    sqlite3* db_ = nullptr;
    sqlite3_stmt* select_ = nullptr;
    sqlite3_stmt* upsert_ = nullptr;
    sqlite3_stmt* delete_ = nullptr;
};
