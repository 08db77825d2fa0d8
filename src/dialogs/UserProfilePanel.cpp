#include "dialogs/UserProfilePanel.h"
#include <string>
#include "dialogs/UserAvatarItem.h"
#include "platform/Image.h"
#include "platform/TextInput.h"
#include "profile/AvatarModel.h"
#include "profile/UserProfile.h"

void UserProfilePanel::OnEnable() {
    if (drawn_) return;
    drawn_ = true;
    ParseData();
}

void UserProfilePanel::ParseData() {
    PictureRef picture;
    std::string name;
    AvatarModel::GetPlayerAvatar(picture, name);
    // A stored id without a picture keeps the picture shown before.
    if (picture && imgAvatar) imgAvatar->SetPicture(picture);
    if (ifName) ifName->SetText(name);
    const int32_t inUse = UserProfile::GetAvatarId();
    // The entry in use was paid for before anything was owned: it stays the player's.
    for (const ShopItemConfig& config : configs)
        if (config.id == inUse) owned_.Add(inUse);
    ShopItem::DrawEntries(configs, items, inUse, owned_, [this](int32_t id) { OnChangeAvatar(id); });
}

void UserProfilePanel::OnChangeAvatar(int32_t id) {
    UserProfile::SetAvatarId(id);
    SaveName();
    if (onProfileChanged) onProfileChanged();
    ParseData();
}

void UserProfilePanel::ClickCloseDialog() {
    SaveName();
    if (onProfileChanged) onProfileChanged();
    BaseDialog::ClickCloseDialog();
}

void UserProfilePanel::SaveName() {
    // Stored as typed, even empty or blank: the name is the player's to choose.
    if (ifName) UserProfile::SetName(ifName->GetText());
}
