#pragma once
#include "dialogs/ShopItem.h"

class Image;

// One dealer portrait in the dealer dialog.
class GirlItem : public ShopItem {
public:
    Image* imgGirl = nullptr;

    // Bound to the entry's buy and watch buttons.
    void OnClickGirl() { OnClickItem(); }

protected:
    void ShowPicture(const PictureRef& sprite) override;
};
