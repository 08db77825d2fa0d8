#pragma once
#include <cstdint>
#include "dialogs/BuyItemType.h"
#include "platform/Picture.h"

// One entry of a shop dialog, fixed by the screen layout. Nothing is owned: choosing the entry stores
// its id, and choosing a paid entry again costs its price again.
struct ShopItemConfig {
    int32_t id = 0;
    PictureRef sprite;
    BuyItemType type = BuyItemType::Buy;
    int64_t money = 0;  // the price, for Buy entries
};
