#pragma once
#include <functional>
#include <string>
#include <vector>

// A line of text cut into runs that are drawn one after the other: each run in one face (the game's
// face, or the fallback face for characters the game's face lacks, such as Chinese, Japanese and
// Korean) and one direction (Hebrew and Arabic run right to left). Spaces, digits and punctuation join
// the run before them. In a line whose first strong letter runs right to left the runs are given in
// the order they appear from the left, so a Hebrew name with a number in it reads right.
class TextRuns {
public:
    struct Run {
        std::string utf8;
        bool fallback = false;
        bool rightToLeft = false;
    };

    // `mainFaceHas` tells whether the game's face has a character.
    static std::vector<Run> Split(const std::string& utf8, const std::function<bool(char32_t)>& mainFaceHas);
    static bool IsRightToLeft(char32_t c);
    // Letters of any script, as opposed to spaces, digits and punctuation.
    static bool IsStrong(char32_t c);
};
