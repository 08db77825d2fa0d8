#pragma once
#include "platform/Component.h"
#include "platform/Picture.h"

class DealerShopDialog;
class Image;

// The settings panel of both screens: the sound and music switches and the chosen dealer, whose
// button opens the dealer dialog. The screen shows and hides the panel with its settings button.
class SettingsPanel : public Component {
public:
    Image* soundBtnImage = nullptr;
    Image* musicBtnImage = nullptr;
    PictureRef soundOn;
    PictureRef soundOff;
    PictureRef musicOn;
    PictureRef musicOff;
    Image* imgDealer = nullptr;
    DealerShopDialog* dealerShop = nullptr;

    // The switches play no click, so switching the sound off and on sounds the same both ways.
    void OnSoundPressed();
    void OnMusicPressed();
    void OnDealerPressed();

    void OnEnable() override;

private:
    void ShowDealer();
    void ShowSwitches();
    void Toggle(const char* key);
    bool switchesShown_ = false;
};
