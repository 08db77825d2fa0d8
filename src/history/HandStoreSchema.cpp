#include "history/HandStoreSchema.h"

#include <sqlite3.h>
#include "history/SqlStatement.h"

namespace {

// Step n turns layout n - 1 into layout n. Steps are never edited once shipped; a change of layout is
// a new step at the end.
constexpr const char* STEPS[HandStoreSchema::VERSION] = {
    // 1: a small row per hand with what the list and the statistics read, so that neither walks through
    // thousands of whole hands, and the whole hand as JSON in a table of its own under the same number.
    "CREATE TABLE history_meta(key TEXT PRIMARY KEY, value INTEGER NOT NULL);"
    "INSERT INTO history_meta(key, value) VALUES('statistics_from', 0);"
    "CREATE TABLE hands("
    " id INTEGER PRIMARY KEY AUTOINCREMENT,"
    " started_utc INTEGER NOT NULL, small_blind INTEGER NOT NULL, big_blind INTEGER NOT NULL,"
    " human_cards TEXT NOT NULL, board TEXT NOT NULL, human_net INTEGER NOT NULL, stack_after INTEGER NOT NULL,"
    " vpip INTEGER NOT NULL, pfr INTEGER NOT NULL, bets_raises INTEGER NOT NULL, calls INTEGER NOT NULL,"
    " saw_flop INTEGER NOT NULL, showdown INTEGER NOT NULL, won_showdown INTEGER NOT NULL, won INTEGER NOT NULL,"
    " payout INTEGER NOT NULL, best_hand_key INTEGER NOT NULL, best_hand TEXT NOT NULL);"
    "CREATE TABLE hand_records(id INTEGER PRIMARY KEY, record TEXT NOT NULL);",
};

bool Exec(sqlite3* db, const char* sql, std::string& why) {
    if (sqlite3_exec(db, sql, nullptr, nullptr, nullptr) == SQLITE_OK) return true;
    why = sqlite3_errmsg(db);
    return false;
}

bool RunSteps(sqlite3* db, int from, std::string& why) {
    for (int version = from + 1; version <= HandStoreSchema::VERSION; ++version) {
        if (!Exec(db, STEPS[version - 1], why)) return false;
    }
    SqlStatement setVersion;
    return setVersion.Prepare(db,
                              "INSERT INTO history_meta(key, value) VALUES('schema_version', ?1)"
                              " ON CONFLICT(key) DO UPDATE SET value = excluded.value",
                              why) &&
           setVersion.Start().Bind(1, int64_t(HandStoreSchema::VERSION)).Run(why);
}

}  // namespace

int HandStoreSchema::StoredVersion(sqlite3* db) {
    SqlStatement hasMeta;
    std::string why;
    if (!hasMeta.Prepare(db, "SELECT 1 FROM sqlite_master WHERE type = 'table' AND name = 'history_meta'", why)) {
        return -1;
    }
    if (!hasMeta.Start().Step()) return hasMeta.Failed() ? -1 : 0;
    hasMeta.Finish();
    SqlStatement version;
    if (!version.Prepare(db, "SELECT value FROM history_meta WHERE key = 'schema_version'", why)) return -1;
    if (!version.Start().Step()) return -1;
    const int64_t stored = version.Int(0);
    version.Finish();
    return stored >= 0 && stored <= 1000000 ? int(stored) : -1;
}

bool HandStoreSchema::Migrate(sqlite3* db, std::string& why) {
    // The write lock is taken before the version is read, so a second copy of the game cannot
    // migrate the same file at the same moment.
    if (!Exec(db, "BEGIN IMMEDIATE", why)) return false;
    const int stored = StoredVersion(db);
    bool ok = true;
    if (stored < 0) {
        why = "the hand history's version cannot be read";
        ok = false;
    } else if (stored > VERSION) {
        why = "the hand history was written by a newer version of the game (layout " + std::to_string(stored) + ")";
        ok = false;
    } else if (stored < VERSION) {
        ok = RunSteps(db, stored, why);
    }
    std::string ignored;
    if (ok) return Exec(db, "COMMIT", why) || (Exec(db, "ROLLBACK", ignored), false);
    Exec(db, "ROLLBACK", ignored);
    return false;
}
