#pragma once
#include <cstdint>
#include <functional>
#include "dialogs/BaseDialog.h"

class Text;

// The request to rate the game. A five-star answer opens the store page; the first one given while
// the player has never answered pays `moneyReward` through `callbackReward`, so the reward comes at
// most once per install.
class RatePanel : public BaseDialog {
public:
    int32_t moneyReward = 0;
    Text* txtMoney = nullptr;
    std::function<void(int32_t reward)> callbackReward;

    void Click4Stars();
    void Click5Stars();

    // The offer shows only while it can still be paid.
    void OnEnable() override;
};
