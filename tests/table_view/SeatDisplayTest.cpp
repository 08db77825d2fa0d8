#include <gtest/gtest.h>
#include <cmath>
#include <set>
#include "platform/Image.h"
#include "platform/Node.h"
#include "table_view/TableFixture.h"
#include "table_view/SeatView.h"

namespace {
class SeatDisplay : public TableTest {
protected:
    // The next bot to get the turn, caught in the frame it gets it; none if no bot's turn comes.
    IPlayer* WaitForBotTurn() {
        IPlayer* bot = nullptr;
        const bool came = RunUntil([&] {
            bot = TurnHolder();
            return bot && !bot->isPlayer;
        });
        return came ? bot : nullptr;
    }
    // Game seconds a bot takes from getting the turn to acting.
    double BotThinkTime(IPlayer*& bot) {
        bot = WaitForBotTurn();
        if (!bot) return 0;
        const double start = engine().GameTime();
        RunUntil([&] { return bot->state != IPlayer::State::OnTurn; }, 5);
        return engine().GameTime() - start;
    }
};
}  // namespace

TEST_F(SeatDisplay, ABotDecidesAfterTwoToTwoPointFourSecondsOfGameTime) {
    OpenTable();
    std::set<int> tenths;
    for (int turn = 0; turn < 25; ++turn) {
        IPlayer* bot = nullptr;
        const double seconds = BotThinkTime(bot);
        ASSERT_NE(bot, nullptr);
        const int tenth = static_cast<int>(std::lround(seconds * 10));
        EXPECT_NEAR(seconds, tenth / 10.0, 1.5 / 60) << "think time " << seconds;
        EXPECT_GE(tenth, 20);
        EXPECT_LE(tenth, 24);
        tenths.insert(tenth);
        if (Human()->state == IPlayer::State::OnTurn) Human()->CallOrCheck();
    }
    EXPECT_GE(tenths.size(), 3u) << "think times vary";
}

TEST_F(SeatDisplay, AtDoubleSpeedABotThinksHalfAsLongInRealTime) {
    OpenTable();
    IPlayer* bot = WaitForBotTurn();
    ASSERT_NE(bot, nullptr);
    engine().SetTimeScale(2);
    int frames = 0;
    while (bot->state == IPlayer::State::OnTurn && frames < 600) {
        Tick();
        ++frames;
    }
    const float realSeconds = frames * Engine::FRAME_SECONDS;
    EXPECT_GE(realSeconds, 1.0f - 1.5f / 60);
    EXPECT_LE(realSeconds, 1.2f + 1.5f / 60);
}

TEST_F(SeatDisplay, TheRingFillsWhileTheSeatThinksAndEmptiesWhenItActs) {
    OpenTable();
    IPlayer* holder = WaitForTurn();
    ASSERT_NE(holder, nullptr);
    Image* ring = holder->avatar->image;
    EXPECT_TRUE(holder->avatar->onWait);
    EXPECT_FALSE(holder->avatar->statusObject->ActiveSelf()) << "the last word is hidden during the turn";
    Advance(1);
    EXPECT_NEAR(ring->FillAmount(), 0.1f, 0.01f);
    holder->CallOrCheck();
    EXPECT_EQ(ring->FillAmount(), 0);
    EXPECT_TRUE(holder->avatar->statusObject->ActiveSelf());
    EXPECT_FALSE(holder->avatar->onWait);
}

TEST_F(SeatDisplay, WinningAPotThenTheHandGrowsTheAvatarAndTheNextHandResetsIt) {
    OpenTable();
    IPlayer* seat = At(1);
    SeatView* avatar = seat->avatar;
    avatar->WinPot();
    Advance(0.25f);
    EXPECT_NEAR(avatar->avatarPanel->LocalScale().x, 1.1f, 1e-4f);
    EXPECT_TRUE(avatar->winpotPanel->ActiveSelf());
    avatar->WinGame();
    Advance(0.25f);
    EXPECT_NEAR(avatar->avatarPanel->LocalScale().x, 1.2f, 1e-4f);
    avatar->scaleAvt = 0.9f;
    avatar->StartGame();
    EXPECT_FALSE(avatar->winpotPanel->ActiveSelf());
    Tick();
    EXPECT_LT(avatar->avatarPanel->LocalScale().x, 1.0f) << "back to 1 at once, then on towards the normal size";
    EXPECT_GT(avatar->avatarPanel->LocalScale().x, 0.9f);
    Advance(0.25f);
    EXPECT_NEAR(avatar->avatarPanel->LocalScale().x, 0.9f, 1e-4f);
}

TEST_F(SeatDisplay, BotsAtTheTableNeverShareAPictureAndALeavingBotGivesItsBack) {
    OpenTable();
    // Seats come and go here without a hand being dealt.
    Game().CancelWaits();
    LogCapture log;
    for (int round = 0; round < 40; ++round) {
        std::set<const Picture*> shown;
        for (IPlayer* player : Game().listPlayer) {
            if (player->isPlayer) continue;
            const PictureRef& picture = player->avatar->imgAvatar->GetPicture();
            ASSERT_NE(picture, nullptr);
            EXPECT_NE(player->avatar->nameText, nullptr);
            EXPECT_TRUE(shown.insert(picture.get()).second) << "two bots show " << picture->Name();
        }
        // Everyone leaves and others sit down: the pool of pictures never runs dry.
        for (IPlayer* player : std::vector<IPlayer*>(Game().listPlayer))
            if (!player->isPlayer) Manager().LeaveGame(player);
        Manager().RandomJoinGame();
        Game().GetPlayers();
        Tick();
    }
    EXPECT_FALSE(log.ContainsError("no bot picture left"));
}
