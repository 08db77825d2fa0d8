#pragma once
#include <string>

struct sqlite3;

// The hand history's tables and how each older layout becomes the current one. A file written by a
// newer game is left exactly as it is: its hands stay for that game to read.
class HandStoreSchema {
public:
    static constexpr int VERSION = 1;

    // Brings the tables to VERSION in one transaction; false, with `why`, when the file holds a newer
    // layout or a step failed (then nothing changed).
    static bool Migrate(sqlite3* db, std::string& why);
    // The layout the file holds: 0 before the history's first hand, -1 when it cannot be read.
    static int StoredVersion(sqlite3* db);
};
