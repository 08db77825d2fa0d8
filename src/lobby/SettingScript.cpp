#include "lobby/SettingScript.h"
#include "lobby/GirlPanel.h"
#include "platform/Image.h"
#include "platform/Node.h"
#include "platform/Prefs.h"
#include "table_view/SoundManager.h"

void SettingScript::OnEnable() {
    ShowGirl();
    if (switchesShown_) return;
    switchesShown_ = true;
    SetSound(Prefs::GetInt(SoundManager::SOUND_KEY) != 0);
    SetMusic(Prefs::GetInt(SoundManager::MUSIC_KEY) != 0);
}

void SettingScript::ShowGirl() {
    if (!girlPanel || !imgGirl) return;
    if (PictureRef portrait = girlPanel->GetGirlSpr(Prefs::GetInt(GirlPanel::GIRL_DEALER_KEY))) imgGirl->SetPicture(portrait);
}

void SettingScript::SetSound(bool on) {
    Prefs::SetInt(SoundManager::SOUND_KEY, on ? 1 : 0);
    if (soundBtnImage) soundBtnImage->SetPicture(on ? soundOn : soundOff);
}

void SettingScript::SetMusic(bool on) {
    Prefs::SetInt(SoundManager::MUSIC_KEY, on ? 1 : 0);
    if (musicBtnImage) musicBtnImage->SetPicture(on ? musicOn : musicOff);
}

void SettingScript::_ClickSoundBtn() {
    SetSound(Prefs::GetInt(SoundManager::SOUND_KEY) == 0);
    if (SoundManager* manager = SoundManager::Instance()) manager->CheckSound();
}

void SettingScript::_ClickMusicBtn() {
    SetMusic(Prefs::GetInt(SoundManager::MUSIC_KEY) == 0);
    if (SoundManager* manager = SoundManager::Instance()) manager->CheckMusic();
}

void SettingScript::OnClickGirl() {
    if (girlPanel) girlPanel->ShowDialog();
    GetNode()->SetActive(false);
    SoundManager::ClickBtn();
}
