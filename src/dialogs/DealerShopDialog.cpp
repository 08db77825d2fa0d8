#include "dialogs/DealerShopDialog.h"
#include "dialogs/DealerShopItem.h"
#include "platform/Image.h"
#include "platform/Prefs.h"

PictureRef DealerShopDialog::GetDealerPicture(int32_t id) const {
    // The stored id is outside data: a negative or stale one must not index past the list.
    if (id < 0 || static_cast<size_t>(id) >= configs.size()) return nullptr;
    return configs[static_cast<size_t>(id)].sprite;
}

void DealerShopDialog::ShowChosenDealer(Image* target) const {
    if (!target) return;
    if (PictureRef portrait = GetDealerPicture(Prefs::GetInt(DEALER_KEY))) target->SetPicture(portrait);
}

void DealerShopDialog::OnEnable() {
    if (drawn_) return;
    drawn_ = true;
    ParseData();
}

void DealerShopDialog::ParseData() {
    const int32_t inUse = Prefs::GetInt(DEALER_KEY);
    // The entry in use was paid for before anything was owned: it stays the player's.
    for (const ShopItemConfig& config : configs)
        if (config.id == inUse) owned_.Add(inUse);
    ShopItem::DrawEntries(configs, items, inUse, owned_, [this](int32_t id) { OnDealerChosen(id); });
}

void DealerShopDialog::OnDealerChosen(int32_t id) {
    Prefs::SetInt(DEALER_KEY, id);
    if (onDealerChanged) onDealerChanged();
    ParseData();
}
