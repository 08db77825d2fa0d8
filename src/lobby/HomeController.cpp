#include "lobby/HomeController.h"
#include <limits>
#include "dialogs/RulePanel.h"
#include "dialogs/SoundManager.h"
#include "lobby/SelectTablePanel.h"
#include "lobby/SpinClock.h"
#include "lobby/WheelDialog.h"
#include "platform/AdManagerHelper.h"
#include "platform/Animated.h"
#include "platform/Application.h"
#include "platform/Clock.h"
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
}  // namespace

void HomeController::Awake() {
    Register();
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
}

void HomeController::ShowGiftIfDue() {
    if (!Prefs::HasKey(DATE_GIFT_KEY)) Prefs::SetString(DATE_GIFT_KEY, NeverGiftedDate());
    const std::string last = Prefs::GetString(DATE_GIFT_KEY);
    const std::string today = Clock::TodayShortDate();
    Log::Info("Old: " + last + " Now: " + today);
    if (giftBtn) giftBtn->GetNode()->SetActive(last != today);
}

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

// Trouble with saving can come with any write (the browser's storage fills up while the player is at the
// table); the lobby shows it as soon as it is up, once.
void HomeController::Update(float) {
    if (const std::string notice = Prefs::TakeNotice(); !notice.empty()) SetNotice(notice);
}

void HomeController::SetNotice(const std::string& text) {
    if (notificationText) notificationText->SetText(text);
}

void HomeController::AddMoney(int64_t v) {
    if (v < 0) {
        Log::Error("AddMoney refused a negative reward: " + std::to_string(v));
        return;
    }
    SoundManager::IncreaseMoney();
    UserProfile::SetMoney(SaturatingSum(UserProfile::GetMoney(), v));
    LoadMoney();
    SetNotice(GIFT_TEXT + std::to_string(v) + " !");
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
    if (giftTaken_) return;
    giftTaken_ = true;
    SoundManager::ClickBtn();
    // The ad adapter answers once: after the ad closes, or at once when none is ready. The adapter
    // outlives screens, so the answer checks that this lobby is still there to pay into.
    AdManagerHelper::RequestInterstitial([alive = AliveToken(), this] {
        if (!alive.expired()) GiveDailyGift();
    });
}

void HomeController::GiveDailyGift() {
    if (giftBtn) giftBtn->SetBool("Open", true);
    AddMoney(Random::Range(1, GIFT_STEPS + 1) * GIFT_STEP);
    Prefs::SetString(DATE_GIFT_KEY, Clock::TodayShortDate());
}
