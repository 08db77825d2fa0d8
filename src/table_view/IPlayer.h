#pragma once
#include <cstdint>
#include "platform/Component.h"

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
    // The bound the bot rule drew at its last decision.
    int32_t iRand = 0;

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
    // The bot's raise: 1 to 9 small blinds above the street's highest bet, now and then the whole stack.
    void Raise();
    void RaiseAll();
    void AllIn();

    void AI();
    void RandomCallOrRaise(int32_t max);
    void RandomCallOrFold(int32_t max);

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
    void PutInWholeStack(const char* action, State as);
    void Report(const char* word);
};
