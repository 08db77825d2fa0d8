#include "history/HandHistory.h"

#include <gtest/gtest.h>
#include "HistoryHands.h"
#include "platform/Prefs.h"
#include "support/TestEngine.h"

namespace {

TEST(HandHistoryTest, TheHistoryLivesInTheFileOfTheOpenStore) {
    TempFolder first;
    TempFolder second;
    std::string why;
    ASSERT_TRUE(Prefs::Open(first.Path()));
    EXPECT_GT(HandHistory::Store().Save(HistoryHands::HeadsUpSplit(), why), 0) << why;
    EXPECT_EQ(HandHistory::Store().Count(), 1);
    ASSERT_TRUE(Prefs::Open(second.Path()));
    EXPECT_EQ(HandHistory::Store().Count(), 0);
    ASSERT_TRUE(Prefs::Open(first.Path()));
    EXPECT_EQ(HandHistory::Store().Count(), 1);
    Prefs::Close();
}

}  // namespace
