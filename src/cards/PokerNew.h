#pragma once
#include <string>
#include <vector>
#include "cards/CardType.h"
#include "platform/Component.h"
#include "platform/Vec3.h"

class CardView;
class Node;

// A seat's hand: its two hole-card views, the cards it knows in the current hand (its hole cards, then
// the board as it is revealed) and the result of the last evaluation.
class PokerNew : public Component {
public:
    std::vector<CardView*> listCard;
    std::vector<CardRef> listCardType;
    std::vector<CardRef> poker;
    Node* panel = nullptr;
    std::string branch;
    int32_t hand = 0;
    Vec3 posPanel0;

    static constexpr float DEAL_SHRINK_SECONDS = 0.1f;
    static constexpr float SHOW_SECONDS = 0.1f;
    static constexpr float SHOWDOWN_SECONDS = 0.3f;
    static constexpr float WIN_SECONDS = 0.2f;

    // Deals the hole cards face down and shrinks the views to scale0.
    void SpawnCard(Vec3 scale0);
    void SpawnCard();
    void SpawnCard(int i);
    // The human's reveal: the views grow from scale0 to full size and turn face up.
    void ShowCards(Vec3 scale0);
    // The showdown: faces up; a bot's panel is enlarged.
    void ShowCards(bool isPlayer);
    void AddCard(CardRef card);
    void AddListCard(const std::vector<CardRef>& cards);
    void GetPoker();
    int32_t Evaluate();
    std::string GetBranch() const { return branch; }
    // 1 if this hand beats the other, -1 if it loses, 0 on a tie. Suits never count.
    int32_t ComparePoker(const PokerNew& poker2) const;
    void OnWin(bool isPlayer);
    void OnClear();
    void OffSpriteCards();
    void OffWinSpriteCards();
    void ShowPoker() const;
};
