#pragma once
#include <cstdint>
#include <functional>
#include <vector>
#include "dialogs/BaseDialog.h"
#include "dialogs/OwnedItems.h"
#include "dialogs/UserAvatarConfig.h"

class Image;
class TextInput;
class UserAvatarItem;

// The profile dialog: the player's name and the player's picture, each picture bought with coins or
// unlocked by a video. Choosing a picture or closing the dialog stores the name as typed.
class UserProfilePanel : public BaseDialog {
public:
    std::vector<UserAvatarConfig> configs;
    std::vector<UserAvatarItem*> items;  // in the order of configs
    TextInput* ifName = nullptr;
    Image* imgAvatar = nullptr;
    // Told after the name or picture is stored (a bought picture already paid from the stored
    // balance), so the lobby shows the new name, picture and balance at once.
    std::function<void()> onProfileChanged;

    // Stores the chosen picture and the typed name, tells the screen and redraws.
    void OnChangeAvatar(int32_t id);
    // Shows the stored picture and name and draws every entry, marking the one in use.
    void ParseData();
    // Saves the name before closing.
    void ClickCloseDialog() override;

    // The entries are drawn the first time the dialog is shown and after each choice only.
    void OnEnable() override;

private:
    // The picture a player starts with (id 0) is owned from the start.
    OwnedItems owned_{OwnedItems::AVATARS_KEY, 0};
    void SaveName();
    bool drawn_ = false;
};
