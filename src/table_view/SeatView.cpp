#include "table_view/SeatView.h"
#include <algorithm>
#include "platform/Image.h"
#include "platform/Node.h"
#include "platform/Random.h"
#include "platform/Text.h"
#include "platform/Tween.h"
#include "profile/AvatarModel.h"
#include "table_view/GamePoker.h"
#include "table_view/IPlayer.h"

namespace {
// The ring fills by this much per second of game time: full in 10 s.
constexpr float RING_PER_SECOND = 0.1f;
constexpr float HUMAN_TURN_FILL = 1;
// A bot's think time: 20 to 24 hundredths of the ring.
constexpr int BOT_FILL_MIN = 20;
constexpr int BOT_FILL_MAX = 25;  // excluded
constexpr float SCALE_SECONDS = 0.2f;
constexpr float FOLDED_SCALE = 0.95f;
constexpr float POT_WON_SCALE = 1.1f;
constexpr float HAND_WON_SCALE = 1.2f;
}  // namespace

void SeatView::Init() {
    PictureRef picture;
    std::string name;
    if (player->isPlayer) {
        AvatarModel::GetPlayerAvatar(picture, name);
    } else {
        // A seat is set up again when first shown; its first picture must not be lost from the pool.
        GiveBackPicture();
        AvatarModel::GetAvatar(picture, name);
        botPicture_ = picture;
    }
    imgAvatar->SetPicture(picture);
    nameText->SetText(name);
    GetNode()->SetActive(true);
}

void SeatView::GiveBackPicture() {
    if (!botPicture_) return;
    AvatarModel::AddAvatar(botPicture_);
    botPicture_.reset();
}

void SeatView::StartGame() {
    OffFold();
    OffWinGame();
    OffStatus();
    OffDealer();
    ScaleAvatarTo(scaleAvt);
}

void SeatView::LeaveGame() { GiveBackPicture(); }

void SeatView::OnWait() {
    randTime = player->isPlayer ? HUMAN_TURN_FILL : static_cast<float>(Random::Range(BOT_FILL_MIN, BOT_FILL_MAX)) / 100;
    onWait = true;
    ringFill_ = image->FillAmount();
    ringPace_.Restart();
    OffStatus();
}

void SeatView::Update(float dt) {
    if (!onWait) return;
    ringFill_ = std::min(1.0f, ringFill_ + dt * RING_PER_SECOND);
    // The turn runs out at the exact fill; the ring only shows it at its own pace, and once more at the end.
    const bool runsOut = ringFill_ >= randTime;
    if (ringPace_.Step(dt) || runsOut) image->SetFillAmount(ringFill_);
    if (!runsOut) return;
    if (player->isPlayer) player->TimeOut();
    else player->AI();
}

void SeatView::SetStatus(const std::string& text) {
    statusText->SetText(text);
    OffWait();
}

void SeatView::ShowStatus(const std::string& text) {
    statusText->SetText(text);
    OnStatus();
}

void SeatView::OffWait() {
    onWait = false;
    OnStatus();
    ringFill_ = 0;
    image->SetFillAmount(0);
    if (GamePoker* game = GamePoker::Instance()) game->CheckAndNextPlayer();
}

void SeatView::OnStatus() { statusObject->SetActive(true); }
void SeatView::OffStatus() { statusObject->SetActive(false); }

void SeatView::OnFold() {
    ScaleAvatarTo(scaleAvt * FOLDED_SCALE);
    foldObject->SetActive(true);
}

void SeatView::OffFold() { foldObject->SetActive(false); }
void SeatView::OnDealer() { dealerObject->SetActive(true); }
void SeatView::OffDealer() { dealerObject->SetActive(false); }

void SeatView::WinPot() {
    OffStatus();
    winpotPanel->SetActive(true);
    ScaleAvatarTo(POT_WON_SCALE);
}

void SeatView::WinGame() {
    winpotPanel->SetActive(true);
    ScaleAvatarTo(HAND_WON_SCALE);
}

void SeatView::OffWinGame() {
    winpotPanel->SetActive(false);
    Tween::KillTweensOf(avatarPanel);
    avatarPanel->SetLocalScale(Vec3(1, 1, 0));
}

// Only the newest size counts: a win right after a fold must not be undone by the fold's tween.
void SeatView::ScaleAvatarTo(float scale) {
    Tween::KillTweensOf(avatarPanel);
    Tween::Scale(avatarPanel, scale, SCALE_SECONDS);
}
