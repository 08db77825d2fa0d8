#include "dialogs/SettingsPanel.h"
#include "dialogs/DealerShopDialog.h"
#include "dialogs/SoundManager.h"
#include "platform/Image.h"
#include "platform/Node.h"
#include "platform/Prefs.h"

void SettingsPanel::OnEnable() {
    ShowDealer();
    if (switchesShown_) return;
    switchesShown_ = true;
    ShowSwitches();
}

void SettingsPanel::ShowDealer() {
    if (dealerShop) dealerShop->ShowChosenDealer(imgDealer);
}

// Showing the panel only reads the store; the switches write it.
void SettingsPanel::ShowSwitches() {
    if (soundBtnImage) soundBtnImage->SetPicture(Prefs::GetInt(SoundManager::SOUND_KEY) != 0 ? soundOn : soundOff);
    if (musicBtnImage) musicBtnImage->SetPicture(Prefs::GetInt(SoundManager::MUSIC_KEY) != 0 ? musicOn : musicOff);
}

void SettingsPanel::Toggle(const char* key) {
    Prefs::SetInt(key, Prefs::GetInt(key) == 0 ? 1 : 0);
    ShowSwitches();
}

void SettingsPanel::OnSoundPressed() {
    Toggle(SoundManager::SOUND_KEY);
    if (SoundManager* manager = SoundManager::Instance()) manager->CheckSound();
}

void SettingsPanel::OnMusicPressed() {
    Toggle(SoundManager::MUSIC_KEY);
    if (SoundManager* manager = SoundManager::Instance()) manager->CheckMusic();
}

void SettingsPanel::OnDealerPressed() {
    if (dealerShop) dealerShop->ShowDialog();
    GetNode()->SetActive(false);
    SoundManager::ClickBtn();
}
