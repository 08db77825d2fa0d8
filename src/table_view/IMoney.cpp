#include "table_view/IMoney.h"
#include <algorithm>
#include "platform/Log.h"
#include "platform/Node.h"
#include "platform/Random.h"
#include "platform/Text.h"
#include "profile/GameUtils.h"
#include "profile/UserProfile.h"
#include "table_view/GameMoney.h"
#include "table_view/BetChip.h"

namespace {
constexpr int BOT_STACK_MIN_BLINDS = 80;
constexpr int BOT_STACK_MAX_BLINDS = 250;  // excluded
}  // namespace

void IMoney::Init() {
    isPlayer = false;
    const int64_t blinds = Random::Range(BOT_STACK_MIN_BLINDS, BOT_STACK_MAX_BLINDS);
    SetTotal(blinds * GameMoney::Instance()->smallBlind);
    ShowStack();
    uIBet->OffPanel();
}

void IMoney::Init(int64_t m) {
    isPlayer = true;
    SetTotal(m);
    ShowStack();
}

void IMoney::ShowStack() {
    GetNode()->SetActive(true);
    if (totalPanel) totalPanel->SetActive(true);
}

void IMoney::StartGame() {
    bet = 0;
    pot = 0;
    inHand = 0;
    uIBet->OffPanel();
}

void IMoney::SetTotal(int64_t m) {
    total = m;
    if (totalText) totalText->SetText(GameUtils::FormatMoney(m));
    if (isPlayer) UserProfile::SetMoney(total);
    if (total == 0) {
        pot = bet;
        Log::Info("Pot: " + std::to_string(pot));
    }
}

void IMoney::SetBet(int64_t b) {
    bet = b;
    uIBet->SetBet(b);
    GameMoney* gameMoney = GameMoney::Instance();
    if (bet > gameMoney->betInRound) gameMoney->betInRound = bet;
}

void IMoney::AddBet(int64_t b) {
    if (b < 0 || b > total) {
        Log::Error("a bet of " + std::to_string(b) + " from a stack of " + std::to_string(total) +
                   " was cut to what the stack holds");
        b = std::clamp<int64_t>(b, 0, std::max<int64_t>(total, 0));
    }
    inHand += b;
    // The bet first, so that a stack running out records the street bet including b.
    SetBet(bet + b);
    SetTotal(total - b);
}

void IMoney::AddBetToPot() {
    if (bet <= 0) return;
    uIBet->MoveToPot();
    GameMoney::Instance()->AddPot(bet);
    bet = 0;
}

void IMoney::AddPotToPlayer(int64_t m) {
    SetTotal(total + m);
    uIBet->MoveToPlayer(m);
}

void IMoney::OffBet() { uIBet->OffPanel(); }
