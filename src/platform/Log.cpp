#include "platform/Log.h"

#include <filesystem>
#include <fstream>
#include <iostream>
#include <mutex>
#include <system_error>

namespace {

// A log.txt this big at start-up is kept as log.previous.txt and a fresh one begun, so the file on a
// phone never grows without bound.
constexpr std::uintmax_t MAX_FILE_BYTES = 1024 * 1024;
constexpr const char* ERROR_PREFIX = "ERROR: ";

struct LogState {
    std::mutex mutex;
    std::ofstream file;
    bool echo = true;
    Log::Listener listener;
};

// Never destroyed: the web worker may still log while the process exits.
LogState& State() {
    static LogState* state = new LogState;
    return *state;
}

void RotateIfLarge(const std::filesystem::path& path) {
    std::error_code error;
    if (std::filesystem::file_size(path, error) < MAX_FILE_BYTES || error) return;
    std::filesystem::path previous = path;
    previous.replace_filename("log.previous.txt");
    std::filesystem::rename(path, previous, error);
}

void Write(Log::Level level, const std::string& line) {
    LogState& state = State();
    const std::string text = level == Log::Level::Error ? ERROR_PREFIX + line : line;
    Log::Listener listener;
    {
        std::lock_guard lock(state.mutex);
        if (state.echo) std::cerr << text << '\n';
        // Flushed line by line so the last words before a crash are on disk.
        if (state.file.is_open()) state.file << text << std::endl;
        listener = state.listener;
    }
    // Called outside the lock so a listener may log in turn.
    if (listener) listener(level, text);
}

}  // namespace

void Log::Info(const std::string& line) { Write(Level::Info, line); }

void Log::Error(const std::string& line) { Write(Level::Error, line); }

void Log::OpenFile(const std::string& folder) {
    const std::filesystem::path path = std::filesystem::path(folder) / "log.txt";
    LogState& state = State();
    {
        std::lock_guard lock(state.mutex);
        state.file.close();
        RotateIfLarge(path);
        state.file.open(path, std::ios::app);
        if (state.file.is_open()) return;
    }
    Error("cannot write the log file " + path.string());
}

void Log::CloseFile() {
    LogState& state = State();
    std::lock_guard lock(state.mutex);
    state.file.close();
}

void Log::SetEcho(bool echoToStandardError) {
    LogState& state = State();
    std::lock_guard lock(state.mutex);
    state.echo = echoToStandardError;
}

void Log::SetListener(Listener listener) {
    LogState& state = State();
    std::lock_guard lock(state.mutex);
    state.listener = std::move(listener);
}
