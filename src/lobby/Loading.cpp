#include "lobby/Loading.h"
#include <algorithm>
#include "platform/Engine.h"
#include "platform/Image.h"

void Loading::Start() {
    Wait(SECONDS, [] { Engine::Current()->LoadScreen("Home"); });
}

void Loading::Update(float dt) {
    elapsed_ += dt;
    if (progressBar) progressBar->SetFillAmount(std::min(1.0f, elapsed_ / SECONDS));
}
