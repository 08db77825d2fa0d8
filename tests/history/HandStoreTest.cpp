#include "history/HandStore.h"

#include <climits>
#include <gtest/gtest.h>
#include "HistoryHands.h"
#include "history/HandRecordJson.h"
#include "StoreTest.h"
#include "platform/Prefs.h"
#include "support/ReportsUntilKilled.h"
#include "support/SqlFile.h"
#include "support/TestEngine.h"

namespace {

class HandStoreTest : public StoreTest {
protected:
    void SetUp() override {
        Log::SetEcho(false);
        StoreTest::SetUp();
    }
    void TearDown() override {
        StoreTest::TearDown();
        Log::SetEcho(true);
    }
    LogCapture log;
};

TEST_F(HandStoreTest, AStoredHandComesBackExactlyUnderItsNumber) {
    for (const HandRecord& made :
         {HistoryHands::SidePotShowdown(), HistoryHands::UncalledReraise(), HistoryHands::HeadsUpSplit()}) {
        const int64_t number = Save(made);
        std::string why;
        const auto loaded = store.Load(number, why);
        ASSERT_TRUE(loaded) << why;
        HandRecord expected = made;
        expected.number = number;
        EXPECT_EQ(HandRecordJson::Write(*loaded), HandRecordJson::Write(expected));
        EXPECT_EQ(loaded->number, number);
    }
}

// Names reach SQLite only as bound values: one that reads as SQL is stored as the text it is.
TEST_F(HandStoreTest, ANameThatReadsAsSqlIsStoredAsText) {
    HandRecord hand = HistoryHands::UncalledReraise();
    hand.seats[0].name = "Robert'); DROP TABLE hands; --";
    const int64_t number = Save(hand);
    std::string why;
    const auto loaded = store.Load(number, why);
    ASSERT_TRUE(loaded) << why;
    EXPECT_EQ(loaded->seats[0].name, "Robert'); DROP TABLE hands; --");
    EXPECT_EQ(store.Count(), 1);
}

TEST_F(HandStoreTest, TheListShowsTheNewestHandFirst) {
    const int64_t first = Save(HistoryHands::SidePotShowdown());
    const int64_t second = Save(HistoryHands::UncalledReraise());
    const std::vector<HandSummary> list = store.List(10);
    ASSERT_EQ(list.size(), 2u);
    EXPECT_EQ(list[0].number, second);
    EXPECT_EQ(list[1].number, first);
    EXPECT_EQ(list[0].humanCards, (std::vector<std::string>{"Qs", "Qd"}));
    EXPECT_EQ(list[0].board, (std::vector<std::string>{"Qh", "7c", "2d"}));
    EXPECT_EQ(list[0].net, 800);
    EXPECT_EQ(list[1].net, -3000);
    EXPECT_EQ(list[0].bigBlind, 50);
    EXPECT_EQ(list[0].startedUtc, HistoryHands::CHRISTMAS_EVE + 95);
    EXPECT_EQ(store.List(1).size(), 1u);
}

TEST_F(HandStoreTest, OnlyTheNewestHandsAreKeptAndNumbersAreNeverReused) {
    store.Close();
    HandStore small(3);
    std::string why;
    ASSERT_TRUE(small.Open(file, why)) << why;
    std::vector<int64_t> numbers;
    for (int i = 0; i < 5; ++i) numbers.push_back(small.Save(HistoryHands::UncalledReraise(), why));
    EXPECT_EQ(numbers, (std::vector<int64_t>{1, 2, 3, 4, 5}));
    EXPECT_EQ(small.Count(), 3);
    EXPECT_FALSE(small.Load(2, why));
    EXPECT_TRUE(small.Load(3, why));
    EXPECT_EQ(SqlFile::Query(file, "SELECT MIN(id) FROM hands"), std::vector<std::string>{"3"});
}

// The profile's key-value table is shared with the history's file and must never be touched by it.
TEST_F(HandStoreTest, ThePrefsTableIsLeftAsItWas) {
    Prefs::SetString("UserMoney", "12345");
    Prefs::SetInt("Sound", 1);
    const auto before = SqlFile::Query(file, "SELECT key || '=' || value FROM prefs ORDER BY key");
    Save(HistoryHands::SidePotShowdown());
    std::string why;
    ASSERT_TRUE(store.ResetStatistics(why)) << why;
    Save(HistoryHands::HeadsUpSplit());
    EXPECT_EQ(SqlFile::Query(file, "SELECT key || '=' || value FROM prefs ORDER BY key"), before);
    EXPECT_EQ(Prefs::GetString("UserMoney"), "12345");
}

TEST_F(HandStoreTest, AFileFromANewerGameIsLeftAloneAndRefused) {
    Save(HistoryHands::SidePotShowdown());
    store.Close();
    SqlFile::Change(file, "UPDATE history_meta SET value = 7 WHERE key = 'schema_version'");
    std::string why;
    EXPECT_FALSE(store.Open(file, why));
    EXPECT_NE(why.find("newer version"), std::string::npos) << why;
    EXPECT_EQ(store.Save(HistoryHands::HeadsUpSplit(), why), 0);
    EXPECT_EQ(SqlFile::Query(file, "SELECT COUNT(*) FROM hands"), std::vector<std::string>{"1"});
    EXPECT_EQ(SqlFile::Query(file, "SELECT value FROM history_meta WHERE key = 'schema_version'"),
              std::vector<std::string>{"7"});
}

TEST_F(HandStoreTest, ReopeningKeepsTheLayoutAndTheHands) {
    Save(HistoryHands::SidePotShowdown());
    store.Close();
    std::string why;
    ASSERT_TRUE(store.Open(file, why)) << why;
    EXPECT_EQ(store.Count(), 1);
    EXPECT_EQ(SqlFile::Query(file, "SELECT value FROM history_meta WHERE key = 'schema_version'"),
              std::vector<std::string>{"1"});
}

// A row edited or damaged outside the game is refused with a reason; the others still load.
TEST_F(HandStoreTest, ADamagedRowIsRefusedAndTheRestStillLoad) {
    Save(HistoryHands::SidePotShowdown());
    const int64_t damaged = Save(HistoryHands::UncalledReraise());
    Save(HistoryHands::HeadsUpSplit());
    SqlFile::Change(file, "UPDATE hand_records SET record = '{\"seats\": 3}' WHERE id = " + std::to_string(damaged));
    std::string why;
    EXPECT_FALSE(store.Load(damaged, why));
    EXPECT_NE(why.find("cannot be read"), std::string::npos) << why;
    int skipped = 0;
    const auto hands = store.LoadRange(1, 3, skipped);
    EXPECT_EQ(hands.size(), 2u);
    EXPECT_EQ(skipped, 1);
}

TEST_F(HandStoreTest, BalancesFollowTheHumansStackHandByHand) {
    Save(HistoryHands::SidePotShowdown());  // 3000, all lost
    Save(HistoryHands::UncalledReraise());  // 5000, 800 won
    Save(HistoryHands::HeadsUpSplit());     // 2000, split even
    EXPECT_EQ(store.Balances(500), (std::vector<int64_t>{0, 5800, 2000}));
    EXPECT_EQ(store.Balances(2), (std::vector<int64_t>{5800, 2000}));
}

// The child stores hands one after another, reporting each number once its save has returned, and is
// killed mid-stream. Every reported hand must be whole, and the profile's keys untouched.
int64_t SaveUntilKilled(const std::string& folder, int reportsBeforeKill) {
    return ReportsUntilKilled(
        [&folder](const std::function<void(int64_t)>& report) {
            if (!Prefs::Open(folder)) _exit(2);
            HandStore store;
            std::string why;
            if (!store.Open(Prefs::StoreFile(), why)) _exit(2);
            for (;;) {
                const int64_t number = store.Save(HistoryHands::SidePotShowdown(), why);
                if (number <= 0) _exit(2);
                report(number);
            }
        },
        reportsBeforeKill);
}

TEST_F(HandStoreTest, AKilledGameLosesNoStoredHandAndLeavesNoHalfHand) {
    Prefs::SetString("UserMoney", "4321");
    store.Close();
    Prefs::Close();
    int64_t stored = 0;
    for (const int reportsBeforeKill : {10, 25, 40}) {
        const int64_t lastReported = SaveUntilKilled(folder.Path(), reportsBeforeKill);
        ASSERT_GT(lastReported, stored);
        EXPECT_EQ(SqlFile::Query(file, "PRAGMA integrity_check"), std::vector<std::string>{"ok"});
        ASSERT_TRUE(Prefs::Open(folder.Path()));
        std::string why;
        ASSERT_TRUE(store.Open(file, why)) << why;
        stored = store.Count();
        // The child may have committed one hand more than it lived to report.
        EXPECT_TRUE(stored == lastReported || stored == lastReported + 1) << stored << " vs " << lastReported;
        int skipped = 0;
        EXPECT_EQ(int64_t(store.LoadRange(1, INT64_MAX, skipped).size()), stored);
        EXPECT_EQ(skipped, 0);
        EXPECT_EQ(Prefs::GetString("UserMoney"), "4321");
        store.Close();
        Prefs::Close();
    }
    ASSERT_TRUE(Prefs::Open(folder.Path()));
    EXPECT_TRUE(log.Errors().empty());
}

}  // namespace
