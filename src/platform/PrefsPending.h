#pragma once
#include <cstddef>
#include <map>
#include <optional>
#include <string>
#include "platform/PrefsStore.h"

// Changes the store could not take when they were made (it could not be opened, or a write failed),
// kept in memory so the game goes on with them and they are written once the store takes writes again.
class PrefsPending {
public:
    // A key's value, or std::nullopt for a key that is absent (or deleted).
    using Entry = std::optional<PrefsStore::Value>;

    // True while some change waits to be written.
    bool HasWaiting() const;
    size_t WaitingCount() const;
    // The value the game sees for the key when a change to it is kept here; std::nullopt when none is.
    std::optional<Entry> Find(const std::string& key) const;
    // Keeps `latest` for the key. `stored` is what the game last knew the store to hold under it (absent
    // when the store could not be read at all); only the first change to a key records it.
    void Keep(const std::string& key, Entry latest, const Entry& stored);
    // Writes the waiting changes into the store. A change whose key no longer holds what the game knew
    // (the store could not be read when the change was made, and it holds a saved value) would overwrite
    // the player's saved game with values built on defaults: the saved value is left alone, and the
    // change stays in memory for the rest of the run, logged. False (with `why`) at the first write that
    // fails; the changes not yet written keep waiting.
    bool WriteInto(PrefsStore& store, std::string& why);
    void Clear();

private:
    struct Change {
        Entry stored;
        Entry latest;
        bool heldForRun = false;
    };
    std::map<std::string, Change> changes_;
};
