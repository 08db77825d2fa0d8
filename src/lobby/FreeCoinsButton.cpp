#include "lobby/FreeCoinsButton.h"
#include <string>
#include "dialogs/SoundManager.h"
#include "lobby/HomeController.h"
#include "lobby/RewardedVideo.h"
#include "platform/Animated.h"
#include "platform/Button.h"
#include "platform/Text.h"
#include "profile/GameUtils.h"

void FreeCoinsButton::Start() { DoneWait(); }

void FreeCoinsButton::Update(float dt) {
    if (!onWait) return;
    const int32_t shownSecond = static_cast<int32_t>(timeWait);
    timeWait -= dt;
    if (timeWait <= 0) return DoneWait();
    // The caption changes once a second; formatting it every frame would be wasted on the idle lobby.
    if (static_cast<int32_t>(timeWait) != shownSecond) ShowCountdown();
}

void FreeCoinsButton::ShowCountdown() {
    timeWaitTxt->SetText(GameUtils::FormatTimeString(static_cast<int32_t>(timeWait)));
}

void FreeCoinsButton::ClickGetFreeMoney() {
    SoundManager::ClickBtn();
    // Clicks come only from the button, which is not clickable while locked; a call made anyway must
    // not pay a second reward inside the lock.
    if (onWait) return;
    RewardedVideo::Offer(
        *this, [this](const std::string& notice) { ShowNotice(notice); },
        [this] {
            if (HomeController* home = HomeController::Instance()) home->AddMoney(money);
            StartWait();
        });
}

void FreeCoinsButton::DoneWait() {
    onWait = false;
    timeWaitTxt->SetText(FREE_TEXT);
    freeMoneyBtn->SetClickable(true);
    anim->SetBool(ATTENTION_FLAG, true);
}

void FreeCoinsButton::StartWait() {
    onWait = true;
    freeMoneyBtn->SetClickable(false);
    anim->SetBool(ATTENTION_FLAG, false);
    timeWait = lockSeconds;
    // The countdown shows from the frame of the reward, before the first frame of the lock has passed.
    ShowCountdown();
}

void FreeCoinsButton::ShowNotice(const std::string& text) const {
    if (HomeController* home = HomeController::Instance()) home->SetNotice(text);
}
