#include "dialogs/SettingsPanel.h"
#include <iterator>
#include "cards/CardModel.h"
#include "dialogs/DealerShopDialog.h"
#include "dialogs/SoundManager.h"
#include "platform/Image.h"
#include "platform/Node.h"
#include "platform/Prefs.h"
#include "platform/Text.h"

namespace {
// The preview shows an ace of each suit, so both decks' colours can be told apart at a glance.
constexpr const char* PREVIEW_IDS[] = {"14_4", "14_3", "14_2", "14_1"};
}  // namespace

void SettingsPanel::OnEnable() {
    ShowDealer();
    ShowSpeed();
    ShowDeck();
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

void SettingsPanel::ShowSpeed() {
    const GameSpeed::Speed chosen = GameSpeed::Get();
    for (size_t i = 0; i < speedBtnImages.size() && i < std::size(GameSpeed::SPEEDS); ++i)
        speedBtnImages[i]->SetPicture(GameSpeed::SPEEDS[i] == chosen ? choiceChosen : choiceOther);
}

void SettingsPanel::ShowDeck() {
    const bool on = CardModel::IsFourColorDeck();
    if (fourColorBtnImage) fourColorBtnImage->SetPicture(on ? switchOn : switchOff);
    if (fourColorText) fourColorText->SetText(on ? "On" : "Off");
    for (size_t i = 0; i < deckPreview.size() && i < std::size(PREVIEW_IDS); ++i)
        deckPreview[i]->SetPicture(CardModel::LoadFace(PREVIEW_IDS[i], on));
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

void SettingsPanel::OnSpeedPressed(GameSpeed::Speed speed) {
    GameSpeed::Set(speed);
    ShowSpeed();
    SoundManager::ClickBtn();
}

void SettingsPanel::OnFourColorPressed() {
    CardModel::SetFourColorDeck(!CardModel::IsFourColorDeck());
    ShowDeck();
    SoundManager::ClickBtn();
}
