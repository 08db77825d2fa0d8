#include "lobby/HomeController.h"
#include <cstdio>
#include <limits>
#include "dialogs/RulePanel.h"
#include "dialogs/SoundManager.h"
#include "lobby/SelectTablePanel.h"
#include "lobby/CountUp.h"
#include "lobby/SpinClock.h"
#include "lobby/SpinPrize.h"
#include "lobby/WheelDialog.h"
#include "platform/AdManagerHelper.h"
#include "platform/Animated.h"
#include "platform/Application.h"
#include "platform/Button.h"
#include "platform/Clock.h"
#include "platform/Engine.h"
#include "platform/Image.h"
#include "platform/Log.h"
#include "platform/Node.h"
#include "platform/Prefs.h"
#include "platform/Random.h"
#include "platform/Text.h"
#include "profile/AvatarModel.h"
#include "profile/GameUtils.h"
#include "profile/UserProfile.h"

namespace {

// The date a first run pretends its last gift was taken on, so the first lobby offers one.
std::string NeverGiftedDate() { return Clock::ShortDate(UtcTime{.year = 2019, .month = 1, .day = 1}); }

// A huge balance stops at the largest amount the store can hold instead of wrapping round.
int64_t SaturatingSum(int64_t money, int64_t v) {
    constexpr int64_t most = std::numeric_limits<int64_t>::max();
    return money > most - v ? most : money + v;
}

// "3:59:59" from an hour up, "59:59" below.
std::string FormatTimeLeft(int64_t seconds) {
    char text[32];
    const auto h = static_cast<long long>(seconds / 3600);
    const auto m = static_cast<int>(seconds / 60 % 60);
    const auto s = static_cast<int>(seconds % 60);
    if (h > 0) std::snprintf(text, sizeof text, "%lld:%02d:%02d", h, m, s);
    else std::snprintf(text, sizeof text, "%02d:%02d", m, s);
    return text;
}

void SetTextIfChanged(Text* text, const std::string& value) {
    if (text && text->GetText() != value) text->SetText(value);
}
}  // namespace

void HomeController::Awake() {
    Register();
    if (Engine* engine = Engine::Current()) engine->onUnhandledBack = [this] { AskToQuit(); };
    // Older releases kept the profile under other keys; move them before anything reads the profile.
    UserProfile::CheckOldData();
}

void HomeController::Start() {
    UpdateProfile();
    LoadMoney();
    ShowGiftIfDue();
    // The clock marks only its own changes; a lobby made again meanwhile takes the state as it stands.
    if (SpinClock* clock = SpinClock::Instance()) clock->UpdateMarker();
    // What the store has to tell the player (the saved game was reset, progress cannot be saved) is
    // shown once, on the lobby that follows it.
    if (const std::string notice = Prefs::TakeNotice(); !notice.empty()) SetNotice(notice);
    PayUnfinishedSpin();
    ShowTimers();
}

void HomeController::OnDestroy() {
    if (Engine* engine = Engine::Current()) engine->onUnhandledBack = nullptr;
}

void HomeController::Update(float dt) {
    // Trouble with saving can come with any write (the browser's storage fills up while the player is at
    // the table); the lobby shows it as soon as it is up, once.
    if (const std::string notice = Prefs::TakeNotice(); !notice.empty()) SetNotice(notice);
    sinceTimers_ += dt;
    if (sinceTimers_ < 1) return;
    sinceTimers_ = 0;
    ShowTimers();
}

void HomeController::ShowTimers() {
    const bool giftDue = GiftIsDue();
    if (giftButton) giftButton->SetClickable(giftDue && !giftTaken_);
    if (giftBtn) giftBtn->SetBool(GIFT_ATTENTION_FLAG, giftDue && !giftTaken_);
    const UtcTime now = Clock::Now();
    const int64_t toMidnight = SpinClock::SECONDS_PER_DAY - (now.hour * 3600 + now.minute * 60 + now.second);
    SetTextIfChanged(giftTimeText, giftDue ? READY_TEXT : FormatTimeLeft(toMidnight));
    SpinClock* clock = SpinClock::Instance();
    const bool spinWaits = clock && clock->onWait;
    SetTextIfChanged(spinTimeText, spinWaits ? FormatTimeLeft(clock->SecondsLeft()) : READY_TEXT);
}

void HomeController::PayUnfinishedSpin() {
    if (const auto prize = SpinPrize::Pending()) AddMoney(prize->Total(), SpinPrize::Clear);
}

void HomeController::AskToQuit() {
    if (!quitDialog || quitDialog->IsShown()) return;
    SoundManager::ClickBtn();
    quitDialog->ShowDialog();
}

void HomeController::ShowGiftIfDue() {
    if (!Prefs::HasKey(DATE_GIFT_KEY)) Prefs::SetString(DATE_GIFT_KEY, NeverGiftedDate());
    Log::Info("Old: " + Prefs::GetString(DATE_GIFT_KEY) + " Now: " + Clock::TodayShortDate());
}

bool HomeController::GiftIsDue() const { return Prefs::GetString(DATE_GIFT_KEY) != Clock::TodayShortDate(); }

void HomeController::UpdateProfile() {
    PictureRef picture;
    std::string name;
    AvatarModel::GetPlayerAvatar(picture, name);
    // A stored id without a picture keeps the picture shown before.
    if (picture && imgAvatar) imgAvatar->SetPicture(picture);
    if (txtName) txtName->SetText(name);
}

void HomeController::LoadMoney() {
    if (playerMoneyText) playerMoneyText->SetText(GameUtils::FormatMoney(UserProfile::GetMoney()));
}

void HomeController::SetNotice(const std::string& text) {
    if (notificationText) notificationText->SetText(text);
}

void HomeController::AddMoney(int64_t v, const std::function<void()>& alsoStore) {
    if (v < 0) {
        Log::Error("AddMoney refused a negative reward: " + std::to_string(v));
        return;
    }
    SoundManager::IncreaseMoney();
    Prefs::WriteTogether([&] {
        UserProfile::SetMoney(SaturatingSum(UserProfile::GetMoney(), v));
        if (alsoStore) alsoStore();
    });
    LoadMoney();
    SetNotice(GIFT_TEXT + std::to_string(v) + " !");
    if (gainCountUp) gainCountUp->Run(v);
}

void HomeController::ShowSpinPanel() {
    SetNotice("");
    if (spinner) spinner->ShowDialog();
}

void HomeController::ShowSpinMarker(bool isOn) {
    if (spinMarker) spinMarker->SetActive(isOn);
}

void HomeController::OnPlayPressed() {
    SoundManager::ClickBtn();
    if (UserProfile::GetMoney() < MIN_MONEY_TO_PLAY) {
        SetNotice(NOT_ENOUGH_MONEY_TEXT);
        return;
    }
    if (selectTablePanel) selectTablePanel->ShowDialog();
}

void HomeController::OnSpinPressed() {
    SoundManager::ClickBtn();
    ShowSpinPanel();
}

void HomeController::OnRatePressed() {
    SetNotice(RATE_THANKS_TEXT);
    Application::OpenURL(Application::StorePageUrl());
    GameUtils::ShowRate();
}

void HomeController::OnSettingsPressed() {
    if (settingPanel) settingPanel->SetActive(!settingPanel->ActiveSelf());
    SoundManager::ClickBtn();
}

void HomeController::OnRulesPressed() {
    if (rulePanel) rulePanel->ShowDialog();
    SoundManager::ClickBtn();
}

void HomeController::OnEditProfilePressed() {
    if (profilePanel) profilePanel->ShowDialog();
    SoundManager::ClickBtn();
}

void HomeController::OnGiftPressed() {
    if (giftTaken_ || !GiftIsDue()) return;
    giftTaken_ = true;
    ShowTimers();
    SoundManager::ClickBtn();
    // The ad adapter answers once: after the ad closes, or at once when none is ready. The adapter
    // outlives screens, so the answer checks that this lobby is still there to pay into.
    AdManagerHelper::RequestInterstitial([alive = AliveToken(), this] {
        if (!alive.expired()) GiveDailyGift();
    });
}

void HomeController::GiveDailyGift() {
    // The day is stored with the coins, so a gift is never paid twice nor marked taken unpaid.
    AddMoney(Random::Range(1, GIFT_STEPS + 1) * GIFT_STEP,
             [] { Prefs::SetString(DATE_GIFT_KEY, Clock::TodayShortDate()); });
    ShowTimers();
}
