#include "dialogs/RatePanel.h"
#include <charconv>
#include <string>
#include "platform/Application.h"
#include "platform/Clock.h"
#include "platform/Prefs.h"
#include "platform/Text.h"
#include "profile/GameUtils.h"

namespace {
constexpr int64_t SECONDS_PER_DAY = 24 * 3600;

// The last time the game asked, in UTC seconds; none when it never did or the record is unreadable.
bool LastPrompt(int64_t& moment) {
    const std::string stored = Prefs::GetString(RatePanel::PROMPT_TIME_KEY);
    const auto [end, error] = std::from_chars(stored.data(), stored.data() + stored.size(), moment);
    return !stored.empty() && error == std::errc() && end == stored.data() + stored.size();
}
}  // namespace

bool RatePanel::PromptIsDue() {
    if (!GameUtils::IsShowRate() || Prefs::GetInt(DECLINES_KEY) >= MAX_DECLINES) return false;
    int64_t last = 0;
    if (!LastPrompt(last)) return true;
    // A moment in the future (the clock was set back) counts as now: not due.
    return Clock::ToEpochSeconds(Clock::Now()) - last >= PROMPT_DAYS * SECONDS_PER_DAY;
}

bool RatePanel::ShowAsPrompt() {
    if (!PromptIsDue()) return false;
    Prefs::SetString(PROMPT_TIME_KEY, std::to_string(Clock::ToEpochSeconds(Clock::Now())));
    ShowDialog();
    prompted_ = true;
    return true;
}

void RatePanel::OnEnable() {
    if (!txtMoney) return;
    txtMoney->SetText(GameUtils::IsShowRate() ? "<color=yellow>+ " + std::to_string(moneyReward) + "</color>" : "");
}

void RatePanel::Answer() {
    if (GameUtils::IsShowRate() && callbackReward) callbackReward(moneyReward);
    GameUtils::ShowRate();
    prompted_ = false;
    ClickCloseDialog();
}

void RatePanel::Click4Stars() { Answer(); }

void RatePanel::Click5Stars() {
    Application::OpenURL(Application::StorePageUrl());
    Answer();
}

void RatePanel::ClickCloseDialog() {
    if (prompted_ && IsShown() && !IsClosing()) Prefs::SetInt(DECLINES_KEY, Prefs::GetInt(DECLINES_KEY) + 1);
    prompted_ = false;
    BaseDialog::ClickCloseDialog();
}
