#include "cards/PokerNew.h"
#include <algorithm>
#include "cards/CardView.h"
#include "cards/PokerRule2.h"
#include "platform/Log.h"
#include "platform/Node.h"
#include "platform/Tween.h"

void PokerNew::SpawnCard(int i) {
    if (i == 0 || listCardType.empty()) listCardType.clear();
    listCard[i]->SpawnCard();
    listCardType.push_back(listCard[i]->CARD);
}

void PokerNew::SpawnCard() {
    hand = 0;
    for (int i = 0; i < static_cast<int>(listCard.size()); ++i) SpawnCard(i);
}

void PokerNew::SpawnCard(Vec3 scale0) {
    SpawnCard();
    for (CardView* view : listCard) Tween::Scale(view->GetNode(), scale0, DEAL_SHRINK_SECONDS);
}

void PokerNew::ShowCards(Vec3 scale0) {
    for (CardView* view : listCard) {
        Node* node = view->GetNode();
        Tween::KillTweensOf(node);
        node->SetLocalScale(scale0);
        Tween::Scale(node, 1.0f, SHOW_SECONDS).OnComplete([view] { view->LoadSprite(); });
    }
}

void PokerNew::ShowCards(bool isPlayer) {
    if (!isPlayer && panel) Tween::Scale(panel, 1.5f, SHOWDOWN_SECONDS);
    for (CardView* view : listCard) view->LoadSprite();
}

void PokerNew::AddCard(CardRef card) { listCardType.push_back(std::move(card)); }

void PokerNew::AddListCard(const std::vector<CardRef>& cards) {
    listCardType.insert(listCardType.end(), cards.begin(), cards.end());
}

void PokerNew::GetPoker() {
    poker.clear();
    hand = PokerRule2::CheckPoker(listCardType, poker);
    branch = PokerRule2::GetBranchPoker(hand);
}

int32_t PokerNew::Evaluate() { return PokerRule2::CheckPoker(listCardType, poker); }

int32_t PokerNew::ComparePoker(const PokerNew& poker2) const {
    if (hand > poker2.hand) return 1;
    if (hand < poker2.hand) return -1;
    // Both best fives hold five cards unless both hands are unranked; then there is nothing to compare.
    const size_t count = std::min(poker.size(), poker2.poker.size());
    for (size_t i = count; i-- > 0;) {
        if (poker[i]->value > poker2.poker[i]->value) return 1;
        if (poker[i]->value < poker2.poker[i]->value) return -1;
    }
    return 0;
}

void PokerNew::OnWin(bool isPlayer) {
    if (!panel) return;
    if (isPlayer) {
        Tween::Scale(panel, 1.1f, WIN_SECONDS);
        return;
    }
    Sequence& grow = Tween::NewSequence();
    grow.Append(Tween::Scale(panel, 3.0f, WIN_SECONDS));
    grow.Join(Tween::LocalMove(panel, {0, 0, 0}, WIN_SECONDS));
}

void PokerNew::OnClear() {
    if (!panel) return;
    Tween::KillTweensOf(panel);
    panel->SetLocalPosition(posPanel0);
    panel->SetLocalScale(Vec3::One());
}

void PokerNew::OffSpriteCards() {
    for (CardView* view : listCard) view->OffSprite();
}

void PokerNew::OffWinSpriteCards() {
    for (CardView* view : listCard) view->OffWin();
}

void PokerNew::ShowPoker() const {
    for (size_t i = 0; i < poker.size(); ++i)
        Log::Info("poker: " + std::to_string(i) + " : " + std::to_string(poker[i]->value));
}
