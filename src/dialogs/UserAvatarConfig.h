#pragma once
#include "dialogs/ShopItemConfig.h"

// An entry of the profile dialog: its id is the avatar id stored when it is chosen, which names the
// player's picture (Sprites/PlayerAvatars/<id>).
using UserAvatarConfig = ShopItemConfig;
