#include "lobby/WheelDialog.h"
#include <string>
#include "dialogs/SoundManager.h"
#include "lobby/HomeController.h"
#include "lobby/RewardedVideo.h"
#include "lobby/SpinClock.h"
#include "lobby/Wheel.h"
#include "platform/Log.h"
#include "platform/Node.h"
#include "platform/Random.h"
#include "platform/Text.h"

void WheelDialog::OnEnable() { ShowClockState(); }

void WheelDialog::Update(float) { ShowClockState(); }

void WheelDialog::ShowClockState() {
    SpinClock* clock = SpinClock::Instance();
    const bool waiting = clock && clock->onWait;
    spinBtn->SetActive(!waiting && !onSpin);
    skipBtn->SetActive(waiting && !onSpin);
    timeText->GetNode()->SetActive(waiting);
    if (waiting) timeText->SetText(clock->GetTimeString());
}

void WheelDialog::Spin() {
    SpinClock* clock = SpinClock::Instance();
    if (!clock) {
        Log::Error("The lucky wheel has no spin clock; spin refused");
        return;
    }
    // The spin button is hidden in both cases; a call made anyway gets no extra spin.
    if (onSpin || clock->onWait) return;
    // The wait starts now, before the outcome, so leaving cannot win a second spin.
    clock->StartWait();
    SoundManager::ClickBtn();
    spinBtn->SetActive(false);
    onSpin = true;

    // Coin wheel forwards at speed 3 or 5, never on its jackpot sector 0.
    const int32_t coinSector = Random::Range(COIN_NEVER_SECTOR + 1, wheelCircle->totalItem);
    const int32_t r = Random::Range(1, 3);
    wheelCircle->OnSpin(coinSector, 2 * r + 1, [this](int64_t value) {
        money = value;
        doneMoney = true;
        OnWheelStopped();
    });

    // Multiplier wheel backwards at speed 1 or 3, never on its jackpot sector.
    int32_t factorSector = Random::Range(0, wheelX->totalItem);
    const int32_t q = Random::Range(1, 3);
    while (factorSector == MULTIPLIER_NEVER_SECTOR) factorSector = Random::Range(0, wheelX->totalItem);
    wheelX->OnSpin(factorSector, 1 - 2 * q, [this](int64_t value) {
        x = value;
        doneX = true;
        OnWheelStopped();
    });
}

void WheelDialog::OnWheelStopped() {
    if (!doneMoney || !doneX) return;
    doneMoney = false;
    doneX = false;
    onSpin = false;
    ShowClockState();
    if (HomeController* home = HomeController::Instance()) home->AddMoney(money * x);
}

void WheelDialog::OnSkipPressed() {
    skipBtn->SetActive(false);
    RewardedVideo::Offer(
        *this, [this](const std::string& notice) { noticeText->SetText(notice); },
        [] {
            if (SpinClock* clock = SpinClock::Instance()) clock->SkipWait();
        });
}

void WheelDialog::OnClosePressed() { ClickCloseDialog(); }

// Every way of closing waits for a spin to end: a hidden wheel would hold its payout until shown again.
void WheelDialog::ClickCloseDialog() {
    if (onSpin) return;
    noticeText->SetText("");
    BaseDialog::ClickCloseDialog();
}
