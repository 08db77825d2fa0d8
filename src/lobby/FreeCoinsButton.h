#pragma once
#include <cstdint>
#include <string>
#include "platform/Component.h"

class Animated;
class Button;
class Text;

// The lobby's free-coins button: a rewarded video watched to the end pays `money` coins, then the
// button locks itself for `lockSeconds` and counts down in its caption. The lock is not stored: a new
// lobby screen starts unlocked.
class FreeCoinsButton : public Component {
public:
    static constexpr const char* FREE_TEXT = "Get free!";
    // The flag of `anim` that keeps the button breathing while the reward is available.
    static constexpr const char* ATTENTION_FLAG = "Attention";

    // Set in the layout.
    Button* freeMoneyBtn = nullptr;
    Animated* anim = nullptr;
    Text* timeWaitTxt = nullptr;
    int64_t money = 0;
    float lockSeconds = 0;

    // Seconds still to wait, while locked.
    float timeWait = 0;
    bool onWait = false;

    void ClickGetFreeMoney();

    void Start() override;
    void Update(float dt) override;

private:
    // Unlock.
    void DoneWait();
    // Lock.
    void StartWait();
    void ShowCountdown();
    void ShowNotice(const std::string& text) const;
};
