#pragma once
#include <cstdint>
#include "platform/Component.h"
#include "table/DecisionContext.h"
#include "table/PlayerAction.h"

class SeatView;
class IMoney;
class Node;
class PokerNew;

// One seat at the table: its state in the hand, its poker actions, and the bot's decision. Each action
// moves chips from the stack into the street bet and then reports to the seat display, which ends the
// turn and hands control back to the hand controller. A seat acts only while it holds the turn; an
// action that comes after the turn has ended (a second press, a decision after the time-out) is refused
// and logged, so a turn can never end twice.
class IPlayer : public Component {
public:
    enum class State : int32_t { None, OnTurn, Fold, Call, Check, Raise, RaiseAll, AllIn, WinGame, WinPot };

    PokerNew* myPoker = nullptr;
    SeatView* avatar = nullptr;
    IMoney* money = nullptr;
    bool isPlayer = false;
    // The point off the table the seat slides in from and out to (a sibling of the seat's node).
    Node* tranLeave = nullptr;
    State state = State::None;

    // The first frame the seat is shown it is set up again: by then the table's blinds are known.
    void Start() override { Init(); }

    void Init();
    void StartGame();
    void SpawnCard();
    void OnTurn();
    // Posts a blind, or the whole stack when the stack is shorter; a seat left with nothing is all in
    // and gets no turn in this hand.
    void PostBlind(int64_t blind);

    void Fold();
    void Check();
    void Call();
    void CallOrCheck();
    // Puts betInRound + b more chips in; a raise that would not leave chips behind is the whole stack.
    void Raise(int64_t b);
    void RaiseAll();
    void AllIn();

    void AI();
    // The human's clock ran out: a check when that costs nothing, a fold only facing a bet.
    void TimeOut();
    // What this seat may know for a decision.
    DecisionContext Context() const;
    // Plays a decision through the seat's own actions.
    void Play(const PlayerAction& action);

    void OnDealer();
    void OffDealer();
    void OffStatus();
    void WinGame();
    void WinPot();
    void AddMoney(int64_t m);
    void JoinGame();
    void LeaveGame();

    bool IsShown() const;
    // Cannot act again in this hand.
    bool IsOut() const { return state == State::Fold || state == State::AllIn || state == State::RaiseAll; }

private:
    bool HoldsTurn(const char* action) const;
    // All in as a raise or as a call: the table shows both the same, but only a raise reopens the betting.
    void PutInWholeStack(const char* action);
    void Report(const char* word);
};
