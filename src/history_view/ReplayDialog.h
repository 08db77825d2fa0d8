#pragma once
#include <memory>
#include <vector>
#include "dialogs/BaseDialog.h"
#include "history/HandRecord.h"
#include "history/HandReplay.h"

class Button;
class Image;
class Node;
class Text;

// A stored hand played again on a miniature table, one step at a time: forwards, backwards, or on its
// own every AUTOPLAY_SECONDS until the end. Nothing moves, and nothing is drawn, while it waits.
class ReplayDialog : public BaseDialog {
public:
    static constexpr float AUTOPLAY_SECONDS = 1.2f;
    static constexpr int PLACES = 6;  // the miniature table's chairs, as at the real one

    struct Plate {
        Node* node = nullptr;
        Image* back = nullptr;
        Text* name = nullptr;
        Text* stack = nullptr;
        Text* bet = nullptr;
        Text* cards = nullptr;
    };
    std::vector<Plate> plates;  // by chair, from 1
    Text* board = nullptr;
    Text* pot = nullptr;
    Text* caption = nullptr;
    Text* stepText = nullptr;
    Button* previousButton = nullptr;
    Button* nextButton = nullptr;
    Text* autoplayLabel = nullptr;

    // Opens on the hand's deal.
    void Play(const HandRecord& hand);
    void OnNextPressed();
    void OnPreviousPressed();
    void OnAutoplayPressed();
    void OnDisable() override;

    int Step() const { return step_; }
    int Steps() const { return replay_ ? replay_->Steps() : 0; }
    bool IsAutoplaying() const { return autoplay_; }

private:
    void ShowFrame();
    void ShowSeat(Plate& plate, const HandReplay::SeatFrame* seat, bool acting);
    void SetAutoplay(bool on);
    void AutoStep();

    std::unique_ptr<HandReplay> replay_;
    std::vector<int32_t> chairs_;  // the chair of each seat of the hand
    int step_ = 0;
    bool autoplay_ = false;
};
