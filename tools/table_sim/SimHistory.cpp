#include "SimHistory.h"

#include <algorithm>
#include <filesystem>
#include "table/HandController.h"

namespace fs = std::filesystem;

bool SimHistory::Open(const std::string& folder, int64_t hands, std::string& why) {
    folder_ = folder;
    std::error_code failure;
    fs::create_directories(folder, failure);
    if (failure) {
        why = "cannot make the folder " + folder + ": " + failure.message();
        return false;
    }
    // Only the simulator's own files of an earlier run go, so the numbers start again from 1.
    const fs::path file = fs::path(folder) / STORE_FILE;
    for (const char* suffix : {"", "-wal", "-shm"}) fs::remove(file.string() + suffix, failure);
    store_ = std::make_unique<HandStore>(int(std::max<int64_t>(hands, HandStore::KEEP_HANDS)));
    return store_->Open(file.string(), why);
}

void SimHistory::Attach(HandController& table) {
    recorder_ = std::make_shared<HandRecorder>(*store_, table.SeatCount());
    table.Listen(recorder_);
}

HistoryExport::Result SimHistory::Export() { return HistoryExport::Write(*store_, 1, INT64_MAX, folder_); }
