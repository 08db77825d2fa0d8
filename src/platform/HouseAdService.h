#pragma once
#include <memory>
#include "platform/AdService.h"

class Button;
class Node;
class Text;

// The game's own ads: a full-screen overlay promoting the game's features. An interstitial can be closed
// once its close button appears after a moment; a rewarded video counts down and pays only when it runs
// to the end, though the player may close it early.
class HouseAdService : public AdService {
public:
    static constexpr float INTERSTITIAL_CLOSE_DELAY = 2;
    static constexpr float REWARDED_SECONDS = 5;
    // Game time after an interstitial during which no other is ready, as ad networks cap how often a
    // player sees one: the game asks after every fourth hand and every closed dialog.
    static constexpr double INTERSTITIAL_PAUSE_SECONDS = 60;

    // The overlay is built under `host`, which must be drawn above every screen.
    explicit HouseAdService(Node* host) : host_(host) {}
    ~HouseAdService() override;

    bool IsInterstitialReady() override;
    bool IsRewardedReady() override { return kind_ == Kind::None; }
    void ShowInterstitial() override;
    void ShowRewarded() override;
    void Tick(float dt) override;

private:
    enum class Kind { None, Interstitial, Rewarded };
    void BuildOverlay(const char* message);
    void CloseOverlay();
    void RaiseClosed();
    bool OverlayAlive() const { return overlay_ && !overlayAlive_.expired(); }

    Node* host_;
    Node* overlay_ = nullptr;
    std::weak_ptr<void> overlayAlive_;
    Button* closeButton_ = nullptr;
    Text* caption_ = nullptr;
    Kind kind_ = Kind::None;
    Kind closing_ = Kind::None;
    float elapsed_ = 0;
    bool earned_ = false;
    double lastInterstitialEnd_ = -INTERSTITIAL_PAUSE_SECONDS;
};
