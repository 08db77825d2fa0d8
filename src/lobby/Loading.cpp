#include "lobby/Loading.h"
#include <algorithm>
#include "lobby/HomeScreen.h"
#include "platform/Engine.h"
#include "platform/Image.h"

// The table is left through this screen, possibly in the middle of a fast-forwarded hand: the lobby
// and this wait run at normal speed whatever the table last set.
void Loading::Awake() {
    if (Engine* engine = Engine::Current()) engine->SetTimeScale(1);
}

void Loading::Start() {
    Wait(SECONDS, [] { Engine::Current()->LoadScreen(HomeScreen::NAME); });
}

void Loading::Update(float dt) {
    elapsed_ += dt;
    if (progressBar) progressBar->SetFillAmount(std::min(1.0f, elapsed_ / SECONDS));
}
