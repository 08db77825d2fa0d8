#include "dialogs/GirlItem.h"
#include "platform/Image.h"

void GirlItem::ShowPicture(const PictureRef& sprite) {
    // An entry without a portrait keeps the picture the layout gave it.
    if (imgGirl && sprite) imgGirl->SetPicture(sprite);
}
