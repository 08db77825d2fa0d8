#include <gtest/gtest.h>
#include <memory>
#include <string>
#include "lobby/RewardLayouts.h"
#include "lobby/SpinClock.h"
#include "LobbyTest.h"
#include "platform/Clock.h"
#include "platform/Prefs.h"
#include "support/TestEngine.h"

namespace {
constexpr int32_t FOUR_HOURS = 4 * 3600;

int64_t At(int year, int month, int day, int hour, int minute = 0, int second = 0) {
    return Clock::ToEpochSeconds({year, month, day, hour, minute, second});
}

// The spin clock on its own, as the engine keeps it for the whole run.
class SpinClockTest : public EngineTest {
protected:
    SpinClock* clock = nullptr;

    void SetUp() override {
        EngineTest::SetUp();
        Start();
    }
    void Start() {
        clock = RewardLayouts::BuildSpinClock(engine().PersistentRoot());
        Tick();
    }
    // Quits the app and starts it again at `moment`: a fresh clock on the reopened store.
    void RestartAt(int64_t moment) {
        clock->GetNode()->Destroy();
        Tick();
        ASSERT_EQ(SpinClock::Instance(), nullptr);
        ReopenStore();
        SetNow(moment);
        Start();
    }
    void SpinAt(int64_t moment) {
        SetNow(moment);
        clock->StartWait();
    }
};
}  // namespace

TEST_F(SpinClockTest, AFreshInstallStoresZerosAndIsFreeAtAnyHour) {
    EXPECT_EQ(StoredSpinMoment(), "0 0:0:0");
    EXPECT_TRUE(Prefs::HasKey("Second"));
    EXPECT_EQ(clock->timeWait, FOUR_HOURS);
    // A zero moment is not "today at midnight": just after midnight a first run is free too.
    for (int64_t moment : {At(2025, 12, 23, 8), At(2025, 12, 23, 0, 0, 30), At(2025, 12, 23, 3, 59, 59)}) {
        RestartAt(moment);
        EXPECT_FALSE(clock->onWait) << Clock::ShortDate(Clock::FromEpochSeconds(moment));
        EXPECT_EQ(clock->time, 0);
    }
}

TEST_F(SpinClockTest, ASpinLocksForTheWaitUpToItsLastSecond) {
    SpinAt(At(2025, 12, 23, 10));
    EXPECT_TRUE(clock->onWait);
    EXPECT_EQ(StoredSpinMoment(), "23 10:0:0");
    EXPECT_EQ(clock->GetTimeString(), "240:00");

    SetNow(At(2025, 12, 23, 13, 59, 59));
    Advance(1.1f);
    EXPECT_TRUE(clock->onWait);
    EXPECT_EQ(clock->time, 1);
    EXPECT_EQ(clock->GetTimeString(), "00:01");

    SetNow(At(2025, 12, 23, 14));
    Advance(0.5f);
    EXPECT_TRUE(clock->onWait) << "the clock is read once a second";
    Advance(0.6f);
    EXPECT_FALSE(clock->onWait);
    EXPECT_EQ(clock->time, 0);
    EXPECT_EQ(clock->GetTimeString(), "00:00");
}

TEST_F(SpinClockTest, TheWaitSurvivesARestart) {
    SpinAt(At(2025, 12, 23, 10));
    RestartAt(At(2025, 12, 23, 12, 30));
    EXPECT_EQ(SpinClock::Instance(), clock);
    EXPECT_TRUE(clock->onWait);
    EXPECT_EQ(clock->GetTimeString(), "90:00");
    RestartAt(At(2025, 12, 23, 14, 0, 1));
    EXPECT_FALSE(clock->onWait);
}

TEST_F(SpinClockTest, TheWaitIsCountedFromTheFullMomentOfTheSpin) {
    struct Case {
        const char* what;
        int64_t spin;
        int64_t later;
        int32_t left;
    };
    const Case cases[] = {
        {"late evening, just after midnight", At(2025, 12, 23, 23), At(2025, 12, 24, 0, 30), 9000},
        {"late evening, four hours on", At(2025, 12, 23, 23), At(2025, 12, 24, 3), 0},
        {"over the turn of the year", At(2025, 12, 31, 22, 30), At(2026, 1, 1, 0, 15), 8100},
        {"yesterday at the same time", At(2025, 12, 23, 10), At(2025, 12, 24, 10, 30), 0},
        {"two days ago, late evening", At(2025, 12, 22, 23), At(2025, 12, 24, 0, 30), 0},
        {"the clock set back an hour counts as the moment of the spin", At(2025, 12, 23, 10), At(2025, 12, 23, 9),
         FOUR_HOURS},
        {"the clock set back a day", At(2025, 12, 23, 10), At(2025, 12, 22, 10), FOUR_HOURS},
        {"the same day of the next month", At(2025, 11, 24, 10), At(2025, 12, 24, 10, 30), 0},
        {"over a month end, one second before the wait is up", At(2026, 1, 31, 22, 30), At(2026, 2, 1, 2, 29, 59), 1},
        {"over a month end, the wait up to the second", At(2026, 1, 31, 22, 30), At(2026, 2, 1, 2, 30), 0},
        {"over a year end, one second before the wait is up", At(2026, 12, 31, 23), At(2027, 1, 1, 2, 59, 59), 1},
        {"over a year end, the wait up to the second", At(2026, 12, 31, 23), At(2027, 1, 1, 3), 0},
    };
    for (const Case& c : cases) {
        SpinAt(c.spin);
        RestartAt(c.later);
        EXPECT_EQ(clock->time, c.left) << c.what;
        EXPECT_EQ(clock->onWait, c.left > 0) << c.what;
    }
}

TEST_F(SpinClockTest, ASpinStoredByAnOlderReleaseIsReadFromItsDayAndTime) {
    SpinAt(At(2025, 12, 23, 10));
    EXPECT_EQ(Prefs::GetString("LastSpinTime"), std::to_string(At(2025, 12, 23, 10)));
    Prefs::DeleteKey("LastSpinTime");
    RestartAt(At(2025, 12, 23, 11));
    EXPECT_EQ(clock->time, 3 * 3600);
    EXPECT_TRUE(clock->onWait);
}

TEST_F(SpinClockTest, SkippingFreesTheWheelForThisRunOnly) {
    SpinAt(At(2025, 12, 23, 10));
    SetNow(At(2025, 12, 23, 11));
    clock->SkipWait();
    EXPECT_FALSE(clock->onWait);
    Advance(2);
    EXPECT_FALSE(clock->onWait);
    EXPECT_EQ(StoredSpinMoment(), "23 10:0:0");
    RestartAt(At(2025, 12, 23, 11));
    EXPECT_TRUE(clock->onWait);
    EXPECT_EQ(clock->time, 3 * 3600);
}

TEST_F(SpinClockTest, AnUnreadableStoredMomentCountsAsNeverSpunAndIsKept) {
    Prefs::SetInt("Hour", 2'000'000'000);
    LogCapture log;
    RestartAt(At(2025, 12, 23, 10));
    EXPECT_TRUE(log.ContainsError("Unreadable last spin"));
    EXPECT_FALSE(clock->onWait);
    EXPECT_EQ(Prefs::GetInt("Hour"), 2'000'000'000);
    SpinAt(At(2025, 12, 23, 10));
    EXPECT_EQ(StoredSpinMoment(), "23 10:0:0");
}

TEST_F(SpinClockTest, ALaterClockRemovesItself) {
    std::weak_ptr<void> first = clock->GetNode()->AliveToken();
    SpinClock* second = RewardLayouts::BuildSpinClock(engine().PersistentRoot());
    std::weak_ptr<void> secondAlive = second->GetNode()->AliveToken();
    Tick();
    EXPECT_EQ(SpinClock::Instance(), clock);
    EXPECT_FALSE(first.expired());
    EXPECT_TRUE(secondAlive.expired());
}

namespace {
// The lobby's marker, driven by the clock the game installs with its screens.
class SpinMarker : public LobbyTest {
protected:
    SpinClock* Clock() const { return SpinClock::Instance(); }
    bool MarkerShown() const { return Shown("spinMarker"); }
};
}  // namespace

TEST_F(SpinMarker, ShowsExactlyWhileASpinIsAvailable) {
    OpenLobby();
    ASSERT_NE(Clock(), nullptr);
    EXPECT_TRUE(MarkerShown());
    Clock()->StartWait();
    EXPECT_FALSE(MarkerShown());
    SetNow(now_ + FOUR_HOURS);
    Advance(1.1f);
    EXPECT_TRUE(MarkerShown());
}

TEST_F(SpinMarker, ALobbyCreatedAgainTakesItsStateFromTheClock) {
    OpenLobby();
    Clock()->StartWait();
    Open("Startup");
    OpenLobby();
    EXPECT_FALSE(MarkerShown()) << "still waiting";

    // The wait ends while the player is away from the lobby.
    Open("Startup");
    SetNow(now_ + FOUR_HOURS);
    Advance(1.1f);
    EXPECT_FALSE(Clock()->onWait);
    OpenLobby();
    EXPECT_TRUE(MarkerShown());
}
