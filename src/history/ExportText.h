#pragma once
#include <string>

// Names come from the player and from the bot list: before they go into a file that other programs
// parse, they are made harmless there. A line break in a name must not start a new line of the file.
class ExportText {
public:
    // Control characters become spaces, bytes that are not UTF-8 become "?".
    static std::string OneLine(const std::string& text);
    // A TOML basic string, quotes included.
    static std::string TomlString(const std::string& text);
};
