#pragma once
#include <optional>
#include <vector>
#include "dialogs/BaseDialog.h"
#include "history/HandRecord.h"
#include "history/HandStory.h"
#include "platform/Color.h"

class Button;
class ReplayDialog;
class Text;

// One stored hand told street by street, a page of lines at a time, with a Replay button that plays it
// on a miniature table.
class HandDetailDialog : public BaseDialog {
public:
    static constexpr int LINES = 15;
    static constexpr Color HEADING{1, 0.85f, 0.4f, 1};
    static constexpr Color RESULT{0.75f, 0.9f, 1, 1};

    Text* title = nullptr;
    std::vector<Text*> lines;
    Button* upButton = nullptr;
    Button* downButton = nullptr;
    Button* replayButton = nullptr;
    ReplayDialog* replay = nullptr;

    // Reads the hand and opens; a hand that cannot be read opens with the reason instead.
    void ShowHand(int64_t number);
    void OnUpPressed();
    void OnDownPressed();
    void OnReplayPressed();

    const std::optional<HandRecord>& Hand() const { return hand_; }

private:
    void ShowLines();

    std::optional<HandRecord> hand_;
    std::vector<HandStory::Line> story_;
    int first_ = 0;
};
