#include "table_view/IPlayer.h"
#include <algorithm>
#include <string>
#include "cards/CardView.h"
#include "cards/PokerNew.h"
#include "dialogs/SoundManager.h"
#include "platform/Log.h"
#include "platform/Node.h"
#include "platform/Random.h"
#include "platform/Tween.h"
#include "profile/UserProfile.h"
#include "table/BotRule.h"
#include "table_view/GameMoney.h"
#include "table_view/GamePoker.h"
#include "table_view/IMoney.h"
#include "table_view/SeatView.h"

namespace {
const Vec3 DEALT_CARD_SCALE{0.3f, 0.3f, 0};
constexpr float SLIDE_SECONDS = 0.3f;
constexpr int RAISE_BLINDS_MIN = 1;
constexpr int RAISE_BLINDS_MAX = 10;  // excluded
// One bot raise in this many goes all in.
constexpr int RAISE_ALL_ODDS = 50;

GameMoney& Pot() { return *GameMoney::Instance(); }
}  // namespace

void IPlayer::Init() {
    if (isPlayer) money->Init(UserProfile::GetMoney());
    else money->Init();
    avatar->Init();
    myPoker->OffSpriteCards();
}

void IPlayer::StartGame() {
    myPoker->OnClear();
    state = State::None;
    avatar->StartGame();
    money->StartGame();
}

void IPlayer::SpawnCard() {
    myPoker->SpawnCard(DEALT_CARD_SCALE);
    if (isPlayer) myPoker->ShowCards(DEALT_CARD_SCALE);
}

void IPlayer::OnTurn() {
    if (isPlayer) SoundManager::OnTurn();
    state = State::OnTurn;
    avatar->OnWait();
}

void IPlayer::PostBlind(int64_t blind) {
    const int64_t posted = std::min(blind, money->total);
    if (posted < blind) Log::Info("Short blind: " + std::to_string(posted) + " of " + std::to_string(blind));
    money->AddBet(posted);
    if (money->total > 0) return;
    // Posting emptied the stack: all in without a turn, and the word stays up like any all-in's.
    state = State::AllIn;
    avatar->ShowStatus("AllIn");
}

bool IPlayer::HoldsTurn(const char* action) const {
    if (state == State::OnTurn) return true;
    Log::Error(std::string(action) + " refused: the seat does not hold the turn");
    return false;
}

void IPlayer::Report(const char* word) { avatar->SetStatus(word); }

void IPlayer::Fold() {
    if (!HoldsTurn("Fold")) return;
    state = State::Fold;
    avatar->OnFold();
    Report("Fold");
    SoundManager::Fold();
}

void IPlayer::Check() {
    if (!HoldsTurn("Check")) return;
    state = State::Check;
    Report("Check");
    SoundManager::Check();
}

void IPlayer::Call() {
    if (!HoldsTurn("Call")) return;
    const int64_t need = Pot().betInRound - money->bet;
    if (need >= money->total) {
        AllIn();
        return;
    }
    state = State::Call;
    money->AddBet(need);
    Report("Call");
    SoundManager::Call();
}

void IPlayer::CallOrCheck() {
    if (Pot().betInRound != money->bet) Call();
    else Check();
}

void IPlayer::Raise(int64_t b) {
    if (!HoldsTurn("Raise")) return;
    const int64_t amount = Pot().betInRound + b;
    if (amount < Pot().betInRound - money->bet) {
        Log::Error("a raise of " + std::to_string(b) + " would not even call; refused");
        return;
    }
    if (amount >= money->total) {
        RaiseAll();
        return;
    }
    money->AddBet(amount);
    state = State::Raise;
    Report("Raise");
    SoundManager::Raise();
}

void IPlayer::Raise() {
    const int64_t blinds = Random::Range(RAISE_BLINDS_MIN, RAISE_BLINDS_MAX);
    const bool wholeStack = Random::Range(0, RAISE_ALL_ODDS) == 0;
    if (wholeStack) RaiseAll();
    else Raise(blinds * Pot().smallBlind);
}

void IPlayer::RaiseAll() { PutInWholeStack("RaiseAll", State::RaiseAll); }

void IPlayer::AllIn() { PutInWholeStack("AllIn", State::AllIn); }

void IPlayer::PutInWholeStack(const char* action, State as) {
    if (!HoldsTurn(action)) return;
    state = as;
    money->AddBet(money->total);
    Report("AllIn");
    SoundManager::AllIn();
}

void IPlayer::AI() {
    if (!HoldsTurn("AI")) return;
    const CardRef& first = myPoker->listCard[0]->CARD;
    const CardRef& second = myPoker->listCard[1]->CARD;
    if (!first || !second) {
        Log::Error("a bot decided without hole cards; it checks or calls");
        CallOrCheck();
        return;
    }
    const BotRule::Row row = BotRule::PickRow(myPoker->hand, *first, *second);
    iRand = Random::Range(row.minK, row.maxK);
    if (row.choice == BotRule::Choice::CallOrRaise) RandomCallOrRaise(iRand);
    else RandomCallOrFold(iRand);
}

void IPlayer::RandomCallOrRaise(int32_t max) {
    // The draw comes first; the table-wide brake is asked only when the draw would raise.
    if (Random::Range(0, max) != 0 || GamePoker::Instance()->CheckRaiseAll()) CallOrCheck();
    else Raise();
}

void IPlayer::RandomCallOrFold(int32_t max) {
    if (Pot().betInRound == money->bet) {
        Check();
        return;
    }
    if (Random::Range(0, max) != 0) Call();
    else Fold();
}

void IPlayer::OnDealer() { avatar->OnDealer(); }
void IPlayer::OffDealer() { avatar->OffDealer(); }
void IPlayer::OffStatus() { avatar->OffStatus(); }

void IPlayer::WinGame() {
    myPoker->OnWin(isPlayer);
    avatar->WinGame();
    state = State::WinGame;
    SoundManager::Win();
}

void IPlayer::WinPot() {
    myPoker->OnWin(isPlayer);
    avatar->WinPot();
    state = State::WinPot;
}

void IPlayer::AddMoney(int64_t m) {
    Log::Info("All Money: " + std::to_string(m));
    money->AddPotToPlayer(m);
}

void IPlayer::JoinGame() {
    Node* node = GetNode();
    // A seat picked again while it is still sliding out stays: its slide, and the hide that ends it, stop.
    Tween::KillTweensOf(node);
    node->SetActive(true);
    node->SetLocalPosition(tranLeave->LocalPosition());
    Tween::LocalMove(node, {0, 0, 0}, SLIDE_SECONDS);
}

void IPlayer::LeaveGame() {
    myPoker->OffSpriteCards();
    avatar->LeaveGame();
    money->OffBet();
    Node* node = GetNode();
    Tween::KillTweensOf(node);
    Tween::LocalMove(node, tranLeave->LocalPosition(), SLIDE_SECONDS).OnComplete([node] { node->SetActive(false); });
}

bool IPlayer::IsShown() const { return GetNode()->ActiveSelf(); }
