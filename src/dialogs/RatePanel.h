#pragma once
#include <cstdint>
#include <functional>
#include "dialogs/BaseDialog.h"

class Text;

// The request to rate the game. Five stars open the store page. The reward, paid through
// `callbackReward` the first time the player answers, is the same whatever the rating: a reward for a
// good rating only would buy ratings, which the stores forbid. As a prompt the dialog comes at most
// once in PROMPT_DAYS, and never again once the player has answered or declined it twice.
class RatePanel : public BaseDialog {
public:
    static constexpr const char* PROMPT_TIME_KEY = "RatePromptTime";
    static constexpr const char* DECLINES_KEY = "RateDeclines";
    static constexpr int64_t PROMPT_DAYS = 7;
    static constexpr int32_t MAX_DECLINES = 2;

    int32_t moneyReward = 0;
    Text* txtMoney = nullptr;
    std::function<void(int32_t reward)> callbackReward;

    // Whether the game may ask now.
    static bool PromptIsDue();
    // Opens the dialog as the game's own request, when one is due; false (nothing shown) otherwise.
    bool ShowAsPrompt();

    void Click4Stars();
    void Click5Stars();
    // Closed without an answer after the game asked: one decline.
    void ClickCloseDialog() override;

    // The offer shows only while it can still be paid.
    void OnEnable() override;

private:
    void Answer();
    bool prompted_ = false;
};
