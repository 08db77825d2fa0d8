#pragma once
#include <cstdint>
#include <memory>
#include <string>
#include "history/HandRecorder.h"
#include "history/HandStore.h"
#include "history/HistoryExport.h"

class HandController;

// The simulated hands recorded by the game's own recorder into a hand history of their own in a
// folder, and written out in both export formats at the end, so the formats can be checked on
// thousands of hands.
class SimHistory {
public:
    static constexpr const char* STORE_FILE = "history.sqlite";

    // Starts a fresh history in `folder` (made when missing) holding at least `hands` hands; false,
    // with `why`, when it cannot.
    bool Open(const std::string& folder, int64_t hands, std::string& why);
    // Records the hands of a table the simulator opened.
    void Attach(HandController& table);
    HistoryExport::Result Export();
    int64_t Stored() { return store_ ? store_->Count() : 0; }

private:
    std::string folder_;
    std::unique_ptr<HandStore> store_;
    std::shared_ptr<HandRecorder> recorder_;
};
