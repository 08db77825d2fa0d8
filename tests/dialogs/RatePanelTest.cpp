#include <gtest/gtest.h>
#include "dialogs/DialogLayouts.h"
#include "dialogs/RatePanel.h"
#include "DialogTest.h"
#include "platform/Application.h"
#include "platform/Prefs.h"
#include "platform/Text.h"
#include "profile/GameUtils.h"

namespace {
class RateDialog : public DialogTest {
protected:
    RatePanel* rate = nullptr;
    std::vector<int32_t> rewards;

    void SetUp() override {
        DialogTest::SetUp();
        rate = DialogLayouts::BuildRatePanel(engine().ScreenRoot());
    }
    // As the table opens it: the callbacks are handed over right after the dialog is shown.
    void Open() {
        rate->ShowDialog();
        rate->callbackReward = [this](int32_t reward) { rewards.push_back(reward); };
        Advance(0.3f);
    }
    void Answer(int stars) {
        Tap(rate->GetNode(), "Star" + std::to_string(stars));
        Advance(0.3f);
    }
    std::string Offer() const { return rate->txtMoney->GetText(); }
    std::string FullOffer() const { return "<color=yellow>+ " + std::to_string(rate->moneyReward) + "</color>"; }
};
}  // namespace

TEST_F(RateDialog, OffersItsRewardOnlyWhileThePlayerHasNeverAnswered) {
    ASSERT_GT(rate->moneyReward, 0);
    Open();
    EXPECT_EQ(Offer(), FullOffer());
    rate->ClickCloseDialog();
    Advance(0.3f);
    GameUtils::ShowRate();
    Open();
    EXPECT_EQ(Offer(), "");
}

TEST_F(RateDialog, EveryRatingPaysTheSameRewardAndOnlyFiveStarsOpenTheStorePage) {
    for (int stars = 1; stars <= 5; ++stars) {
        Prefs::DeleteKey("Is_Show_Rate");
        rewards.clear();
        openedUrls.clear();
        Open();
        Answer(stars);
        EXPECT_FALSE(rate->IsShown()) << stars << " stars";
        EXPECT_FALSE(GameUtils::IsShowRate());
        EXPECT_EQ(rewards, std::vector<int32_t>{rate->moneyReward}) << stars << " stars: the same reward";
        EXPECT_EQ(openedUrls.size(), stars == 5 ? 1u : 0u) << stars << " stars";
        Open();
        EXPECT_EQ(Offer(), "") << "no offer after an answer";
        rate->ClickCloseDialog();
        Advance(0.3f);
    }
}

TEST_F(RateDialog, TheGameAsksAtMostOnceAWeekAndNeverAfterAnAnswerOrTwoRefusals) {
    constexpr int64_t WEEK = 7 * 24 * 3600;
    const int64_t start = now_;
    auto refuse = [this] {
        rate->ClickCloseDialog();
        Advance(0.3f);
    };
    EXPECT_TRUE(rate->ShowAsPrompt()) << "never asked";
    Advance(0.3f);
    refuse();
    EXPECT_EQ(Prefs::GetInt("RateDeclines"), 1);
    SetNow(start + WEEK - 1);
    EXPECT_FALSE(rate->ShowAsPrompt()) << "a second before the week is up";
    EXPECT_FALSE(rate->IsShown());
    SetNow(start - 3600);
    EXPECT_FALSE(rate->ShowAsPrompt()) << "the clock set back: the last prompt counts as now";
    SetNow(start + WEEK);
    ASSERT_TRUE(rate->ShowAsPrompt()) << "a week on";
    Advance(0.3f);
    refuse();
    EXPECT_EQ(Prefs::GetInt("RateDeclines"), 2);
    SetNow(start + 10 * WEEK);
    EXPECT_FALSE(rate->ShowAsPrompt()) << "declined twice: never again";

    Prefs::DeleteKey("RateDeclines");
    EXPECT_TRUE(rate->ShowAsPrompt());
    Advance(0.3f);
    Answer(3);
    SetNow(start + 20 * WEEK);
    EXPECT_FALSE(rate->ShowAsPrompt()) << "answered: never again";
}

TEST_F(RateDialog, FiveStarsOpenTheStorePageAndPayTheRewardOnce) {
    Open();
    Answer(5);
    EXPECT_EQ(openedUrls, std::vector<std::string>{Application::StorePageUrl()});
    EXPECT_EQ(rewards, std::vector<int32_t>{rate->moneyReward});
    EXPECT_FALSE(rate->IsShown());
    EXPECT_FALSE(GameUtils::IsShowRate());

    Open();
    EXPECT_EQ(Offer(), "");
    Answer(5);
    EXPECT_EQ(openedUrls.size(), 2u) << "the store page still opens";
    EXPECT_EQ(rewards.size(), 1u) << "but the reward came once";
}

TEST_F(RateDialog, FiveStarsWithoutARewardCallbackOnlyOpenTheStorePage) {
    rate->ShowDialog();
    Advance(0.3f);
    Answer(5);
    EXPECT_EQ(openedUrls.size(), 1u);
    EXPECT_FALSE(GameUtils::IsShowRate());
    EXPECT_FALSE(rate->IsShown());
}
