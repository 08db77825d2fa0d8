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
#include "table/ClassicBot.h"
#include "table_view/GameMoney.h"
#include "table_view/GamePoker.h"
#include "table_view/IMoney.h"
#include "table_view/SeatView.h"

namespace {
const Vec3 DEALT_CARD_SCALE{0.3f, 0.3f, 0};
constexpr float SLIDE_SECONDS = 0.3f;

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

void IPlayer::RaiseAll() { PutInWholeStack("RaiseAll"); }

void IPlayer::AllIn() { PutInWholeStack("AllIn"); }

// Every chip in is a raise only when it goes above the street's highest bet, whichever button or bot
// choice made it; short of that it is a call, and reopens nothing.
void IPlayer::PutInWholeStack(const char* action) {
    if (!HoldsTurn(action)) return;
    state = money->bet + money->total > Pot().betInRound ? State::RaiseAll : State::AllIn;
    money->AddBet(money->total);
    Report("AllIn");
    SoundManager::AllIn();
}

void IPlayer::AI() {
    if (!HoldsTurn("AI")) return;
    static ClassicBot classic;
    Play(classic.Decide(Context()));
}

void IPlayer::TimeOut() {
    if (Pot().betInRound == money->bet) Check();
    else Fold();
}

DecisionContext IPlayer::Context() const {
    const GameMoney& pot = Pot();
    DecisionContext context;
    context.hole = {myPoker->listCard[0]->CARD, myPoker->listCard[1]->CARD};
    context.board = myPoker->listCardType.size() > 2
                        ? std::vector<CardRef>(myPoker->listCardType.begin() + 2, myPoker->listCardType.end())
                        : std::vector<CardRef>{};
    context.handCategory = myPoker->hand;
    context.stack = money->total;
    context.streetBet = money->bet;
    context.highestBet = pot.betInRound;
    context.toCall = std::max<int64_t>(0, pot.betInRound - money->bet);
    context.maxRaiseTo = money->bet + money->total;
    context.minRaiseTo = std::min(pot.betInRound + std::max<int64_t>(pot.smallBlind, 1), context.maxRaiseTo);
    context.canRaise = context.maxRaiseTo > pot.betInRound;
    context.potTotal = pot.potTotal;
    context.smallBlind = pot.smallBlind;
    context.bigBlind = pot.bigBlind;
    context.anyAllInRaise = GamePoker::Instance()->CheckRaiseAll();
    return context;
}

// A raise to a street bet of r puts r less what the seat already has in on top of the highest bet's
// share, as Raise counts it.
void IPlayer::Play(const PlayerAction& action) {
    switch (action.kind) {
        case PlayerAction::Kind::Fold: Fold(); break;
        case PlayerAction::Kind::Check: Check(); break;
        case PlayerAction::Kind::Call: Call(); break;
        case PlayerAction::Kind::AllIn: RaiseAll(); break;
        case PlayerAction::Kind::RaiseTo: Raise(action.raiseTo - money->bet - Pot().betInRound); break;
    }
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
