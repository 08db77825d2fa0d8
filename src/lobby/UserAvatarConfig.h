#pragma once
#include "lobby/ShopItemConfig.h"

// An entry of the profile dialog: its id is the avatar id stored when it is chosen, which names the
// player's picture (Sprites/PlayerAvatars/<id>).
using UserAvatarConfig = ShopItemConfig;
