#include "dialogs/SoundManager.h"
#include "platform/Audio.h"
#include "platform/Engine.h"
#include "platform/Node.h"
#include "platform/Prefs.h"

void SoundManager::Awake() {
    // A first run has sound and music on.
    if (!Prefs::HasKey(SOUND_KEY)) {
        Prefs::SetInt(SOUND_KEY, 1);
        Prefs::SetInt(MUSIC_KEY, 1);
    }
    if (!Register()) {
        SetEnabled(false);
        GetNode()->Destroy();
        return;
    }
    if (Engine* engine = Engine::Current()) engine->KeepAcrossScreens(GetNode());
}

void SoundManager::Start() {
    CheckSound();
    CheckMusic();
}

void SoundManager::CheckSound() { onSound = Prefs::GetInt(SOUND_KEY) != 0; }

void SoundManager::CheckMusic() {
    if (Prefs::GetInt(MUSIC_KEY) != 0) Audio::PlayMusic(bgClip);
    else Audio::StopMusic();
}

void SoundManager::Play(std::string SoundManager::*clip) {
    if (SoundManager* sound = Instance(); sound && sound->onSound) Audio::PlayCue(sound->*clip);
}

void SoundManager::ClickBtn() { Play(&SoundManager::clickBtnClip); }
void SoundManager::IncreaseMoney() { Play(&SoundManager::increaseClip); }
void SoundManager::Fold() { Play(&SoundManager::foldClip); }
void SoundManager::Call() { Play(&SoundManager::callClip); }
void SoundManager::Check() { Play(&SoundManager::checkClip); }
void SoundManager::Raise() { Play(&SoundManager::raiseClip); }
void SoundManager::AllIn() { Play(&SoundManager::allInClip); }
void SoundManager::OnTurn() { Play(&SoundManager::onTurnClip); }
void SoundManager::DealingCard() { Play(&SoundManager::dealingClip); }
void SoundManager::Win() { Play(&SoundManager::winClip); }
void SoundManager::GetAllBets() { Play(&SoundManager::getAllBetsClip); }
