#include "dialogs/RatePanel.h"
#include <string>
#include "platform/Application.h"
#include "platform/Text.h"
#include "profile/GameUtils.h"

void RatePanel::OnEnable() {
    if (!txtMoney) return;
    txtMoney->SetText(GameUtils::IsShowRate() ? "<color=yellow>+ " + std::to_string(moneyReward) + "</color>" : "");
}

void RatePanel::Click4Stars() {
    GameUtils::ShowRate();
    ClickCloseDialog();
}

void RatePanel::Click5Stars() {
    Application::OpenURL(Application::StorePageUrl());
    if (GameUtils::IsShowRate() && callbackReward) callbackReward(moneyReward);
    GameUtils::ShowRate();
    ClickCloseDialog();
}
