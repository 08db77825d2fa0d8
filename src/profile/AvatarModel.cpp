#include "profile/AvatarModel.h"

#include <algorithm>

#include "platform/Log.h"
#include "platform/Random.h"
#include "platform/Resources.h"
#include "profile/UserProfile.h"

namespace {

// Up to five bots sit at once, and a bot seat's first set-up draws twice without giving the first
// picture back, so fewer pictures than this can run the pool dry during one visit to the table.
constexpr size_t ENOUGH_BOT_PICTURES = 10;

}  // namespace

void AvatarModel::LoadAvatars() {
    idAvatar = UserProfile::GetAvatarId();
    playerName = UserProfile::GetName();
    sprites = Resources::LoadAll(BOT_AVATAR_FOLDER);
    listSprite.assign(sprites.rbegin(), sprites.rend());
    if (sprites.size() < ENOUGH_BOT_PICTURES) {
        Log::Error("AvatarModel: only " + std::to_string(sprites.size()) + " bot pictures in " + BOT_AVATAR_FOLDER +
                   "; bots may run out of pictures");
    }
}

void AvatarModel::GetAvatar(PictureRef& avatar, std::string& name) {
    if (listSprite.empty()) {
        Log::Error("AvatarModel: no bot picture left in the pool; the bot shows the default picture");
        avatar = Resources::Load(DEFAULT_BOT_PICTURE);
        name = DEFAULT_BOT_NAME;
        return;
    }
    const auto drawn = listSprite.begin() + Random::Range(0, int(listSprite.size()));
    avatar = *drawn;
    name = avatar->Name();
    listSprite.erase(drawn);
}

void AvatarModel::AddAvatar(const PictureRef& avatar) {
    if (!IsBotPicture(avatar)) {
        Log::Error("AvatarModel: a picture that is not a bot picture was given back; not pooled");
        return;
    }
    if (IsInPool(avatar)) {
        Log::Error("AvatarModel: the bot picture " + avatar->Name() + " was given back twice; pooled once");
        return;
    }
    listSprite.push_back(avatar);
}

void AvatarModel::GetPlayerAvatar(PictureRef& avatar, std::string& name) {
    idAvatar = UserProfile::GetAvatarId();
    playerSprite = Resources::Load(PLAYER_AVATAR_PATH + std::to_string(idAvatar));
    playerName = UserProfile::GetName();
    avatar = playerSprite;
    name = playerName;
}

bool AvatarModel::IsBotPicture(const PictureRef& avatar) {
    return avatar && std::find(sprites.begin(), sprites.end(), avatar) != sprites.end();
}

bool AvatarModel::IsInPool(const PictureRef& avatar) {
    return std::find(listSprite.begin(), listSprite.end(), avatar) != listSprite.end();
}
