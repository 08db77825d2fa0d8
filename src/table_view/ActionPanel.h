#pragma once
#include <cstdint>
#include "platform/Component.h"

class Button;
class FadeGroup;
class IPlayer;
class Node;
class Slider;
class Text;

// The human's control strip: fold, one check-or-call button whose label says which, and raise in two
// presses (the first opens the slider, the second commits its amount). It opens by itself when the
// human gets the turn. After an action it takes no second press until it opens again, so a quick double
// tap cannot act twice. After a fold by button a fast-forward button follows 3 s later.
class ActionPanel : public Component {
public:
    static constexpr float CLOSE_SECONDS = 0.6f;
    static constexpr float CLOSED_Y = -80;
    static constexpr float FAST_BUTTON_SECONDS = 3;
    static constexpr float FAST_TIME_SCALE = 2;

    IPlayer* player = nullptr;
    FadeGroup* canPanel = nullptr;
    Node* playerPanel = nullptr;
    Node* raisePanel = nullptr;
    Node* fastBtn = nullptr;
    Slider* raiseSlider = nullptr;
    Text* callOrCheckText = nullptr;
    Text* raiseValueText = nullptr;
    // What the seat's raise is handed, so that its street bet ends at the level the label shows.
    int64_t moneyRaise = 0;

    void OnStart();
    void OnPanel();
    void OffPanel();
    void HidePanel();
    void OnFastBtn();
    void Fast();

    void OnFoldPressed();
    void OnCallOrCheckPressed();
    void OnRaisePressed();
    void OnFastPressed();

    void Update(float dt) override;

private:
    // True once per opening: the first press acts, later ones are refused until the panel opens again.
    bool TakePress();
    void UpdateRaise();

    bool acted_ = false;
};
