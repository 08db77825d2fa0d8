#include "dialogs/DealerShopItem.h"
#include "platform/Image.h"

void DealerShopItem::ShowPicture(const PictureRef& sprite) {
    // An entry without a portrait keeps the picture the layout gave it.
    if (imgDealer && sprite) imgDealer->SetPicture(sprite);
}
