#include "dialogs/DealerShopDialog.h"
#include "dialogs/GirlItem.h"
#include "platform/Image.h"
#include "platform/Prefs.h"

PictureRef DealerShopDialog::GetGirlSpr(int32_t id) const {
    // The stored id is outside data: a negative or stale one must not index past the list.
    if (id < 0 || static_cast<size_t>(id) >= configs.size()) return nullptr;
    return configs[static_cast<size_t>(id)].sprite;
}

void DealerShopDialog::ShowChosenGirl(Image* target) const {
    if (!target) return;
    if (PictureRef portrait = GetGirlSpr(Prefs::GetInt(GIRL_DEALER_KEY))) target->SetPicture(portrait);
}

void DealerShopDialog::OnEnable() {
    if (drawn_) return;
    drawn_ = true;
    ParseData();
}

void DealerShopDialog::ParseData() {
    ShopItem::DrawEntries(configs, items, Prefs::GetInt(GIRL_DEALER_KEY), [this](int32_t id) { OnChangeGirl(id); });
}

void DealerShopDialog::OnChangeGirl(int32_t id) {
    Prefs::SetInt(GIRL_DEALER_KEY, id);
    if (onDealerChanged) onDealerChanged();
    ParseData();
}
