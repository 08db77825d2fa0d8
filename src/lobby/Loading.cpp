#include "lobby/Loading.h"
#include <algorithm>
#include "lobby/HomeScreen.h"
#include "platform/Engine.h"
#include "platform/Image.h"

void Loading::Start() {
    Wait(SECONDS, [] { Engine::Current()->LoadScreen(HomeScreen::NAME); });
}

void Loading::Update(float dt) {
    elapsed_ += dt;
    if (progressBar) progressBar->SetFillAmount(std::min(1.0f, elapsed_ / SECONDS));
}
