#include "platform/HouseAdService.h"
#include <cmath>
#include <string>
#include "platform/Button.h"
#include "platform/Engine.h"
#include "platform/Image.h"
#include "platform/Node.h"
#include "platform/Text.h"
#include "platform/Ui.h"

namespace {
constexpr float BACKDROP_ALPHA = 0.85f;
constexpr Color PANEL{0.09f, 0.12f, 0.22f, 1};
constexpr Color GOLD{1, 0.82f, 0.3f, 1};

double GameTimeNow() { return Engine::Current() ? Engine::Current()->GameTime() : 0; }

std::string CountdownText(float left) {
    return left <= 0 ? "Reward earned! Close to collect."
                     : "Reward in " + std::to_string(static_cast<int>(std::ceil(left))) + " s";
}
}  // namespace

HouseAdService::~HouseAdService() { CloseOverlay(); }

bool HouseAdService::IsInterstitialReady() {
    return kind_ == Kind::None && GameTimeNow() - lastInterstitialEnd_ >= INTERSTITIAL_PAUSE_SECONDS;
}

void HouseAdService::ShowInterstitial() {
    kind_ = Kind::Interstitial;
    BuildOverlay("Spin the lucky wheel in the lobby for free coins!");
    closeButton_->GetNode()->SetActive(false);
}

void HouseAdService::ShowRewarded() {
    kind_ = Kind::Rewarded;
    earned_ = false;
    BuildOverlay("Watch to the end to collect your reward.");
    caption_->SetText(CountdownText(REWARDED_SECONDS));
}

void HouseAdService::BuildOverlay(const char* message) {
    CloseOverlay();
    elapsed_ = 0;
    overlay_ = Ui::Backdrop(host_, "HouseAd", BACKDROP_ALPHA)->GetNode();
    overlayAlive_ = overlay_->AliveToken();
    Node* panel = Ui::Box(overlay_, "Panel", PANEL, {0, 0, 0}, {760, 420}, 28)->GetNode();
    Ui::Label(panel, "Title", "Pocket Hold'em", {0, 120, 0}, {700, 80}, 54, GOLD);
    Ui::Label(panel, "Message", message, {0, 20, 0}, {700, 60}, 30);
    caption_ = Ui::Label(panel, "Caption", "", {0, -90, 0}, {700, 60}, 32, GOLD);
    Image* closeImage = Ui::Picture(panel, "Close", "Sprites/UI/icon_close", {330, 160, 0}, {88, 88});
    if (!closeImage->GetPicture()) closeImage->SetColor({0.4f, 0.4f, 0.45f, 1});
    closeButton_ = closeImage->GetNode()->AddComponent<Button>();
    closeButton_->SetHotkey(Key::Escape);
    closeButton_->onClick = [this] {
        closing_ = kind_;
        kind_ = Kind::None;
        CloseOverlay();
    };
}

void HouseAdService::CloseOverlay() {
    if (OverlayAlive()) overlay_->Destroy();
    overlay_ = nullptr;
    closeButton_ = nullptr;
    caption_ = nullptr;
}

void HouseAdService::Tick(float dt) {
    // The close happened during last frame's input; its notification comes now, in the next frame.
    RaiseClosed();
    if (kind_ == Kind::None || !OverlayAlive()) return;
    elapsed_ += dt;
    if (kind_ == Kind::Interstitial) {
        if (elapsed_ >= INTERSTITIAL_CLOSE_DELAY) closeButton_->GetNode()->SetActive(true);
        return;
    }
    const float left = REWARDED_SECONDS - elapsed_;
    earned_ = left <= 0;
    // The caption changes once a second.
    if (std::ceil(left) != std::ceil(left + dt)) caption_->SetText(CountdownText(left));
}

void HouseAdService::RaiseClosed() {
    const Kind closed = closing_;
    closing_ = Kind::None;
    if (closed == Kind::Interstitial) {
        lastInterstitialEnd_ = GameTimeNow();
        RaiseInterstitialClosed();
    }
    if (closed == Kind::Rewarded) {
        if (earned_) RaiseRewardedCompleted();
        else RaiseRewardedFailed();
    }
}
