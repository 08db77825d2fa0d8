#pragma once
#include <cstdint>
#include "platform/Component.h"

class Node;
class Text;
class BetChip;

// A seat's chips: the stack, the street bet in front of it, and what it has put in during the whole
// hand. The human's stack is the stored coin balance: every change of it is written at once.
class IMoney : public Component {
public:
    Node* totalPanel = nullptr;
    Text* totalText = nullptr;
    BetChip* uIBet = nullptr;

    int64_t total = 0;
    // Put in during the current street and not yet gathered into the pot.
    int64_t bet = 0;
    // The street bet at the moment the stack last ran out; 0 at the start of every hand.
    int64_t pot = 0;
    // Put in during the current hand, every street together: what the side pots are built from.
    int64_t inHand = 0;
    bool isPlayer = false;

    // A bot's stack: a random 80 to 249 small blinds.
    void Init();
    // The human's stack, from the stored balance.
    void Init(int64_t m);
    void StartGame();
    void SetTotal(int64_t m);
    void SetBet(int64_t b);
    // Moves b chips from the stack to the street bet. Never more than the stack holds: a larger amount
    // is a caller's mistake, logged and cut to the stack, so no stack or balance goes below zero.
    void AddBet(int64_t b);
    void AddBetToPot();
    void AddPotToPlayer(int64_t m);
    void OffBet();

private:
    void ShowStack();
};
