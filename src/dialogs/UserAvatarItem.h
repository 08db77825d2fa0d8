#pragma once
#include "dialogs/ShopItem.h"

class Image;

// One player picture in the profile dialog.
class UserAvatarItem : public ShopItem {
public:
    Image* imgAvatar = nullptr;

    // Bound to the entry's buy and watch buttons.
    void OnClickAvatar() { OnClickItem(); }

protected:
    void ShowPicture(const PictureRef& sprite) override;
};
