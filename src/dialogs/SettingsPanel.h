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
    Image* imgGirl = nullptr;
    DealerShopDialog* girlPanel = nullptr;

    // The switches play no click, so switching the sound off and on sounds the same both ways.
    void OnSoundPressed();
    void OnMusicPressed();
    void OnClickGirl();

    void OnEnable() override;

private:
    void ShowGirl();
    void ShowSwitches();
    void Toggle(const char* key);
    bool switchesShown_ = false;
};
