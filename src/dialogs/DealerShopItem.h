#pragma once
#include "dialogs/ShopItem.h"

class Image;

// One dealer portrait in the dealer dialog.
class DealerShopItem : public ShopItem {
public:
    Image* imgDealer = nullptr;

    // Bound to the entry's buy and watch buttons.
    void OnDealerPressed() { OnClickItem(); }

protected:
    void ShowPicture(const PictureRef& sprite) override;
};
