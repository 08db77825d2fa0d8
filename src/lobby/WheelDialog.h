#pragma once
#include <cstdint>
#include "dialogs/BaseDialog.h"

class Node;
class Text;
class Wheel;

// The lucky wheel dialog: a coin wheel and a multiplier wheel spun together, paying the coin amount
// times the factor. Each wheel draws its sector by its weights, and the prize is stored before the
// wheels turn (see SpinPrize). One spin per wait of the spin clock; a rewarded video skips the wait.
// While the wheels turn the dialog cannot be closed, so a spin always pays out.
class WheelDialog : public BaseDialog {
public:
    // Set in the layout.
    Wheel* wheelCircle = nullptr;
    Wheel* wheelX = nullptr;
    Node* spinBtn = nullptr;
    Node* skipBtn = nullptr;
    Text* timeText = nullptr;
    Text* noticeText = nullptr;
    // The prize, shown when the wheels stop.
    Text* prizeText = nullptr;
    // The chances of every prize, shown and hidden by the "i" button.
    Node* oddsPanel = nullptr;

    // From the spin until both wheels have stopped.
    bool onSpin = false;
    bool doneMoney = false;
    int64_t money = 0;
    bool doneX = false;
    int64_t x = 0;

    void Spin();
    void OnSkipPressed();
    void OnOddsPressed();
    void OnClosePressed();
    void ClickCloseDialog() override;

    void OnEnable() override;
    void Update(float dt) override;

private:
    // The buttons and countdown that the spin clock's state calls for.
    void ShowClockState();
    void OnWheelStopped();
    void SpinTo(int32_t coinSector, int32_t factorSector);
};
