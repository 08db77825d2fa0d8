#include "platform/HouseAdService.h"
#include <cmath>
#include <string>
#include "platform/Button.h"
#include "platform/Engine.h"
#include "platform/Image.h"
#include "platform/Node.h"
#include "platform/Resources.h"
#include "platform/Text.h"

namespace {
constexpr Color BACKDROP{0, 0, 0, 0.85f};
constexpr Color PANEL{0.09f, 0.12f, 0.22f, 1};
constexpr Color GOLD{1, 0.82f, 0.3f, 1};

Text* AddText(Node* parent, const char* name, Vec3 position, Vec2 size, float fontSize, Color color) {
    Node* node = parent->CreateChild(name);
    node->SetLocalPosition(position);
    node->SetSize(size);
    Text* text = node->AddComponent<Text>();
    text->SetFontSize(fontSize);
    text->SetColor(color);
    return text;
}
}  // namespace

namespace {
double GameTimeNow() { return Engine::Current() ? Engine::Current()->GameTime() : 0; }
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
}

void HouseAdService::BuildOverlay(const char* message) {
    CloseOverlay();
    elapsed_ = 0;
    overlay_ = host_->CreateChild("HouseAd");
    overlayAlive_ = overlay_->AliveToken();
    overlay_->SetSize({1280, 720});
    Image* backdrop = overlay_->AddComponent<Image>();
    backdrop->SetColor(BACKDROP);
    backdrop->SetBlocksInput(true);

    Node* panel = overlay_->CreateChild("Panel");
    panel->SetSize({760, 420});
    Image* panelImage = panel->AddComponent<Image>();
    panelImage->SetColor(PANEL);
    panelImage->SetCornerRadius(28);
    AddText(panel, "Title", {0, 120, 0}, {700, 80}, 54, GOLD)->SetText("Pocket Hold'em");
    AddText(panel, "Message", {0, 20, 0}, {700, 60}, 30, Color::White())->SetText(message);
    caption_ = AddText(panel, "Caption", {0, -90, 0}, {700, 60}, 32, GOLD);

    Node* close = panel->CreateChild("Close");
    close->SetLocalPosition({330, 160, 0});
    close->SetSize({88, 88});
    Image* closeImage = close->AddComponent<Image>();
    closeImage->SetPicture(Resources::Load("Sprites/UI/icon_close"));
    if (!closeImage->GetPicture()) closeImage->SetColor({0.4f, 0.4f, 0.45f, 1});
    closeButton_ = close->AddComponent<Button>();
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
    caption_->SetText(earned_ ? "Reward earned! Close to collect."
                              : "Reward in " + std::to_string(static_cast<int>(std::ceil(left))) + " s");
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
