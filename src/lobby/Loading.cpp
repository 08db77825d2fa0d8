#include "lobby/Loading.h"
#include "lobby/HomeScreen.h"
#include "platform/Engine.h"
#include "platform/Image.h"

void Loading::Start() {
    Wait(MIN_SECONDS, [this] {
        titleRead_ = true;
        OpenLobbyWhenReady();
    });
}

void Loading::Update(float) {
    if (loaded_ == steps.size()) return;
    steps[loaded_++]();
    if (progressBar) progressBar->SetFillAmount(static_cast<float>(loaded_) / static_cast<float>(steps.size()));
    OpenLobbyWhenReady();
}

void Loading::OpenLobbyWhenReady() {
    if (leaving_ || !titleRead_ || loaded_ < steps.size()) return;
    leaving_ = true;
    Engine::Current()->LoadScreen(HomeScreen::NAME);
}
