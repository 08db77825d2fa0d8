#pragma once
#include <cstdint>
#include <string>
#include <vector>

#include "platform/Picture.h"

// The pictures and names shown at the seats and in the lobby. Bots draw from a pool of pictures; a
// picture stays out of the pool while a bot shows it, so two bots at the table never share one, and the
// picture's resource name is the bot's name.
class AvatarModel {
public:
    static constexpr const char* BOT_AVATAR_FOLDER = "Sprites/Avatars";
    static constexpr const char* PLAYER_AVATAR_PATH = "Sprites/PlayerAvatars/";
    // Shown, with DEFAULT_BOT_NAME, by a bot that finds the pool empty.
    static constexpr const char* DEFAULT_BOT_PICTURE = "Sprites/UI/placeholder";
    static constexpr const char* DEFAULT_BOT_NAME = "Bot";

    // Reloads every bot picture and refills the pool with all of them (table set-up).
    static void LoadAvatars();
    // Takes a random picture out of the pool and its resource name. An empty pool gives the default
    // picture and name instead (logged), which are never put into the pool.
    static void GetAvatar(PictureRef& avatar, std::string& name);
    // Gives a bot's picture back when the bot leaves. Anything that is not a bot picture, or a picture
    // already in the pool, is refused (logged), so a picture given back twice is not drawn by two bots.
    static void AddAvatar(const PictureRef& avatar);
    // The player's picture for the stored avatar id (none when there is no such picture) and the stored
    // name, both read again on every call.
    static void GetPlayerAvatar(PictureRef& avatar, std::string& name);

private:
    static bool IsBotPicture(const PictureRef& avatar);
    static bool IsInPool(const PictureRef& avatar);

    static inline std::vector<PictureRef> sprites;
    static inline std::vector<PictureRef> listSprite;
    static inline PictureRef playerSprite;
    static inline std::string playerName;
    static inline int32_t idAvatar = 0;
};
