#include "lobby/WheelDialog.h"
#include <string>
#include "dialogs/SoundManager.h"
#include "lobby/HomeController.h"
#include "lobby/RewardedVideo.h"
#include "lobby/SpinClock.h"
#include "lobby/SpinPrize.h"
#include "lobby/Wheel.h"
#include "platform/Log.h"
#include "platform/Node.h"
#include "platform/Prefs.h"
#include "platform/Random.h"
#include "platform/Text.h"

void WheelDialog::OnEnable() {
    if (!onSpin && prizeText) prizeText->SetText("");
    if (oddsPanel) oddsPanel->SetActive(false);
    ShowClockState();
}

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
    const int32_t coinSector = wheelCircle->DrawSector();
    const int32_t factorSector = wheelX->DrawSector();
    const SpinPrize prize{wheelCircle->ValueOf(coinSector), wheelX->ValueOf(factorSector)};
    // The wait and the prize are stored together before the wheels turn: leaving cannot win a second
    // spin, and a game killed mid-spin still pays this one on its next start.
    Prefs::WriteTogether([&] {
        clock->StartWait();
        prize.Store();
    });
    SoundManager::ClickBtn();
    spinBtn->SetActive(false);
    if (prizeText) prizeText->SetText("");
    onSpin = true;
    SpinTo(coinSector, factorSector);
}

void WheelDialog::SpinTo(int32_t coinSector, int32_t factorSector) {
    // Coin wheel forwards at speed 3 or 5, multiplier wheel backwards at speed 1 or 3.
    const int32_t r = Random::Range(1, 3);
    wheelCircle->OnSpin(coinSector, 2 * r + 1, [this](int64_t value) {
        money = value;
        doneMoney = true;
        OnWheelStopped();
    });
    const int32_t q = Random::Range(1, 3);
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
    const SpinPrize prize{money, x};
    // Shown in the dialog before anything else can cover it (the ad comes only when the dialog closes).
    if (prizeText) prizeText->SetText(prize.Text());
    // The stored prize is cleared in the same write that pays it.
    if (HomeController* home = HomeController::Instance()) home->AddMoney(prize.Total(), SpinPrize::Clear);
}

void WheelDialog::OnSkipPressed() {
    skipBtn->SetActive(false);
    RewardedVideo::Offer(
        *this, [this](const std::string& notice) { noticeText->SetText(notice); },
        [] {
            if (SpinClock* clock = SpinClock::Instance()) clock->SkipWait();
        });
}

void WheelDialog::OnOddsPressed() {
    SoundManager::ClickBtn();
    if (oddsPanel) oddsPanel->SetActive(!oddsPanel->ActiveSelf());
}

void WheelDialog::OnClosePressed() { ClickCloseDialog(); }

// Every way of closing waits for a spin to end: a hidden wheel would hold its payout until shown again.
void WheelDialog::ClickCloseDialog() {
    if (onSpin) return;
    noticeText->SetText("");
    BaseDialog::ClickCloseDialog();
}
