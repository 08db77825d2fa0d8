#include "dialogs/UserAvatarItem.h"
#include "platform/Image.h"

void UserAvatarItem::ShowPicture(const PictureRef& sprite) {
    // An entry whose picture is missing from the assets keeps the placeholder of the layout rather
    // than turning into a blank square.
    if (imgAvatar && sprite) imgAvatar->SetPicture(sprite);
}
