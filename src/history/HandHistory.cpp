#include "history/HandHistory.h"

#include "platform/Log.h"
#include "platform/Prefs.h"

namespace {

struct HistoryState {
    HandStore store;
    std::string file;  // the file `store` was opened on, or tried on
};

HistoryState& State() {
    static HistoryState state;
    return state;
}

}  // namespace

HandStore& HandHistory::Store() {
    HistoryState& state = State();
    const std::string file = Prefs::StoreFile();
    if (file == state.file) return state.store;
    state.store.Close();
    state.file = file;
    std::string why;
    if (!file.empty() && !state.store.Open(file, why)) Log::Error("the hand history cannot be opened: " + why);
    return state.store;
}
