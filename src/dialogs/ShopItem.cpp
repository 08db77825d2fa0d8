#include "dialogs/ShopItem.h"
#include <memory>
#include "dialogs/SoundManager.h"
#include "platform/AdManagerHelper.h"
#include "platform/Button.h"
#include "platform/Node.h"
#include "platform/Prefs.h"
#include "platform/Text.h"
#include "profile/GameUtils.h"
#include "profile/UserProfile.h"

void ShopItem::ShowEntry(const ShopItemConfig& newConfig, bool inUse, const OwnedItems* ownedItems,
                         std::function<void(int32_t id)> callback) {
    config = newConfig;
    onUsing = inUse;
    owned = ownedItems;
    callbackClick = std::move(callback);
    DrawItem();
}

bool ShopItem::CanAfford(int64_t price) { return UserProfile::GetMoney() > price; }

void ShopItem::DrawItem() {
    if (!config) return;
    ShowPicture(config->sprite);
    for (Button* button : btns)
        if (button) button->GetNode()->SetActive(false);
    if (onUsing) {
        ShowButton(USING_MARK, false);
        return;
    }
    if (IsOwned()) {
        ShowButton(USE_BUTTON, true);
        return;
    }
    switch (config->type) {
        case BuyItemType::Watch: ShowButton(WATCH_BUTTON, AdManagerHelper::RewardedReady()); break;
        case BuyItemType::Buy:
            ShowButton(BUY_BUTTON, CanAfford(config->money));
            if (txtMoney) txtMoney->SetText(GameUtils::FormatMoneyDot(config->money, "."));
            break;
    }
}

void ShopItem::ShowButton(size_t slot, bool clickable) {
    if (slot >= btns.size() || !btns[slot]) return;
    btns[slot]->GetNode()->SetActive(true);
    btns[slot]->SetClickable(clickable);
}

bool ShopItem::IsOwned() const { return config && owned && owned->Has(config->id); }

void ShopItem::OnClickItem() {
    if (config) {
        if (IsOwned()) ChooseItem(config->id);
        else if (config->type == BuyItemType::Watch) WatchItem();
        else if (config->type == BuyItemType::Buy) BuyItem();
    }
    SoundManager::ClickBtn();
}

void ShopItem::BuyItem() {
    // The drawn button can be out of date (a reopened dialog is not redrawn), so the balance is checked
    // again here.
    if (!CanAfford(config->money)) return;
    // Paid and owned in one write: a killed game keeps both or neither.
    Prefs::WriteTogether([this] {
        UserProfile::SetMoney(UserProfile::GetMoney() - config->money);
        if (owned) owned->Add(config->id);
    });
    ChooseItem(config->id);
}

void ShopItem::WatchItem() {
    // The video may end after this entry's screen is gone; the answer is then dropped.
    std::weak_ptr<void> alive = AliveToken();
    AdManagerHelper::RequestRewarded([this, alive, id = config->id](bool done) {
        if (!done || alive.expired()) return;
        if (owned) owned->Add(id);
        ChooseItem(id);
    });
}

void ShopItem::ChooseItem(int32_t id) {
    // The dialog redraws every entry from its callback, which replaces this entry's own callback.
    auto callback = callbackClick;
    if (callback) callback(id);
}
