#pragma once
#include "dialogs/ShopItemConfig.h"

// An entry of the dealer dialog: its id is the entry's position in the dialog's list.
using DealerShopItemConfig = ShopItemConfig;
