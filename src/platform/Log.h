#pragma once
#include <functional>
#include <string>

// The diagnostic log: plain lines to standard error and to log.txt in the data folder. No player sees it
// and no behaviour depends on it, except that tests may listen to it.
class Log {
public:
    enum class Level { Info, Error };
    using Listener = std::function<void(Level, const std::string&)>;

    static void Info(const std::string& line);
    static void Error(const std::string& line);
    // Starts writing log.txt in the given folder (the data folder); until then only standard error.
    static void OpenFile(const std::string& folder);
    static void CloseFile();
    // Standard error is quiet in tests and tools that ask for it; the file and listeners still get lines.
    static void SetEcho(bool echoToStandardError);
    // One listener at a time, for tests that check what was logged; it hears each line as written, errors
    // with their "ERROR: " mark. An empty function removes it.
    static void SetListener(Listener listener);
};
