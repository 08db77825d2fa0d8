#pragma once
#include <algorithm>
#include <array>
#include <functional>
#include <memory>
#include <string>
#include <vector>
#include "cards/CardView.h"
#include "cards/CardModel.h"
#include "cards/PokerNew.h"
#include "platform/AdManagerHelper.h"
#include "platform/Node.h"
#include "platform/ScriptedAdService.h"
#include "profile/UserProfile.h"
#include "support/TestEngine.h"
#include "table_view/GameMoney.h"
#include "table_view/GamePoker.h"
#include "table_view/IMoney.h"
#include "table_view/IPlayer.h"
#include "table/JoinGameHelper.h"
#include "table_view/PlayerManager.h"
#include "table_view/PlayScreen.h"
#include "table_view/TableChrome.h"

// The real table screen in the windowless mode, the human and, where a test needs it, the bots scripted
// through the seats' own actions. A test sets the stake and the balance, opens the table, then may
// trim it to the seats it needs before the first hand starts (half a second after the set-up).
class TableTest : public EngineTest {
protected:
    explicit TableTest(EngineMode mode = EngineMode::None) : EngineTest(mode) {}

    int32_t smallBlind = 10;
    int64_t balance = 10000;
    ScriptedAdService* ads = nullptr;

    void SetUp() override {
        EngineTest::SetUp();
        ads = InstallScriptedAds();
        // Leaving the table loads screen 0; the lobby is not part of these tests.
        engine().RegisterScreen("Startup", [](Node&) {});
        engine().RegisterScreen(TableChrome::LOBBY_SCREEN, [](Node&) {});
        engine().RegisterScreen(PlayScreen::NAME, PlayScreen::Build);
    }

    // Builds the screen, lets the hand controller set the table up, and lets the seats start.
    void OpenTable() {
        JoinGameHelper::smallBlind = smallBlind;
        UserProfile::SetMoney(balance);
        engine().LoadScreen(PlayScreen::NAME);
        Tick(3);
        ASSERT_NE(GamePoker::Instance(), nullptr);
    }

    // Keeps the human and the first count - 1 bots of the opening table (seating more when it had
    // fewer), in table order, with the first hand's button on seat `button` of the hand's list.
    void KeepSeats(int count, int button = 0) {
        while (Manager().numActive < count) Manager().SpawnPlayer();
        int kept = 0;
        for (IPlayer* player : Manager().listPlayer) {
            if (!Manager().TakesPart(player)) continue;
            if (player->isPlayer || kept < count - 1) {
                if (!player->isPlayer) ++kept;
                continue;
            }
            Manager().LeaveGame(player);
        }
        Game().GetPlayers();
        // A seat shown for the first time sets itself up again in the next frame.
        Tick();
        ASSERT_EQ(static_cast<int>(Game().listPlayer.size()), count);
        const int size = static_cast<int>(Game().listPlayer.size());
        Game().iDealer = (button + size - 1) % size;
    }

    GamePoker& Game() { return *GamePoker::Instance(); }
    GameMoney& Pot() { return *GameMoney::Instance(); }
    PlayerManager& Manager() { return *PlayerManager::Instance(); }
    TableChrome& Controller() { return *TableChrome::Instance(); }
    IPlayer* Human() { return Game().GetMainPlayer(); }
    IPlayer* At(int index) { return Game().listPlayer.at(static_cast<size_t>(index)); }
    int IndexOf(const IPlayer* player) {
        const auto& list = Game().listPlayer;
        return static_cast<int>(std::find(list.begin(), list.end(), player) - list.begin());
    }

    bool RunUntil(const std::function<bool()>& done, float maxSeconds = 60) {
        for (float t = 0; t < maxSeconds; t += Engine::FRAME_SECONDS) {
            if (done()) return true;
            Tick();
        }
        return done();
    }

    IPlayer* TurnHolder() {
        for (IPlayer* player : Game().listPlayer)
            if (player->state == IPlayer::State::OnTurn) return player;
        return nullptr;
    }

    // The seat that holds the next turn, caught in the frame it gets it (long before a bot decides).
    IPlayer* WaitForTurn(float maxSeconds = 30) {
        RunUntil([&] { return TurnHolder() != nullptr; }, maxSeconds);
        return TurnHolder();
    }

    // The next turn must be `expected`'s; it plays `action`.
    void Play(IPlayer* expected, const std::function<void(IPlayer&)>& action) {
        IPlayer* holder = WaitForTurn();
        ASSERT_NE(holder, nullptr) << "no turn came";
        ASSERT_EQ(IndexOf(holder), IndexOf(expected)) << "at stage " << Game().turnGame;
        action(*holder);
    }

    bool RunToSettlement(float maxSeconds = 60) {
        return RunUntil([&] { return !Game().listWin.empty(); }, maxSeconds);
    }

    // As RunToSettlement; `turnGiven` tells whether any seat got a turn on the way.
    bool RunToSettlementWatchingTurns(bool& turnGiven, float maxSeconds = 60) {
        turnGiven = false;
        return RunUntil(
            [&] {
                turnGiven = turnGiven || TurnHolder() != nullptr;
                return !Game().listWin.empty();
            },
            maxSeconds);
    }

    static CardRef MakeCard(const std::string& id) {
        auto card = std::make_shared<CardType>();
        const size_t cut = id.find('_');
        card->Init(std::stoi(id.substr(0, cut)), std::stoi(id.substr(cut + 1)), id);
        return card;
    }

    // Called once the hole cards are dealt (at the first turn): gives each seat of the hand its two
    // cards, in list order, and leaves exactly the five board cards in the deck.
    void ForceCards(const std::vector<std::array<const char*, 2>>& hole, const std::array<const char*, 5>& board) {
        for (size_t i = 0; i < hole.size(); ++i) {
            PokerNew* hand = Game().listPlayer[i]->myPoker;
            hand->listCardType.clear();
            for (size_t k = 0; k < 2; ++k) {
                hand->listCard[k]->CARD = MakeCard(hole[i][k]);
                hand->listCardType.push_back(hand->listCard[k]->CARD);
            }
        }
        CardModel::listCard.clear();
        for (const char* id : board) CardModel::listCard.push_back(MakeCard(id));
    }

public:
    static void Folds(IPlayer& p) { p.Fold(); }
    static void Checks(IPlayer& p) { p.Check(); }
    static void Calls(IPlayer& p) { p.CallOrCheck(); }
    static void GoesAllIn(IPlayer& p) { p.RaiseAll(); }
    static std::function<void(IPlayer&)> RaisesBy(int64_t b) {
        return [b](IPlayer& p) { p.Raise(b); };
    }
};
