#include <gtest/gtest.h>
#include <climits>
#include "dialogs/DealerShopDialog.h"
#include "dialogs/DialogLayouts.h"
#include "dialogs/GirlItem.h"
#include "DialogTest.h"
#include "platform/Button.h"
#include "platform/Image.h"
#include "platform/Prefs.h"
#include "platform/Text.h"
#include "profile/GameUtils.h"
#include "profile/UserProfile.h"

namespace {
class DealerDialog : public DialogTest {
protected:
    DealerShopDialog* girls = nullptr;

    void SetUp() override {
        DialogTest::SetUp();
        girls = DialogLayouts::BuildDealerShopDialog(engine().ScreenRoot());
    }
    void Open(DealerShopDialog* dialog) {
        dialog->ShowDialog();
        Advance(0.3f);
    }
    // The first entry of that kind after the one a first run uses.
    size_t EntryOf(BuyItemType type) const {
        for (size_t i = 1; i < girls->configs.size(); ++i)
            if (girls->configs[i].type == type) return i;
        ADD_FAILURE() << "no such entry";
        return 0;
    }
    static Button* ButtonOf(const DealerShopDialog* dialog, size_t entry, size_t slot) { return dialog->items[entry]->btns[slot]; }
    static bool Shows(const DealerShopDialog* dialog, size_t entry, size_t slot) {
        return ButtonOf(dialog, entry, slot)->GetNode()->ActiveSelf();
    }
    void TapButton(const DealerShopDialog* dialog, size_t entry, size_t slot) { engine().TapNode(ButtonOf(dialog, entry, slot)->GetNode()); }
    static int32_t Chosen() { return Prefs::GetInt(DealerShopDialog::GIRL_DEALER_KEY); }
};
}  // namespace

TEST_F(DealerDialog, OffersTheDealerPortraitsForCoinsOrAVideo) {
    ASSERT_GE(girls->configs.size(), 4u);
    ASSERT_EQ(girls->items.size(), girls->configs.size());
    for (size_t i = 0; i < girls->configs.size(); ++i) {
        const GirlItemConfig& config = girls->configs[i];
        EXPECT_EQ(config.id, static_cast<int32_t>(i)) << "the id is the entry's position";
        ASSERT_NE(config.sprite, nullptr) << "portrait " << i;
        EXPECT_EQ(config.sprite->Name(), std::to_string(i));
        if (config.type == BuyItemType::Buy) {
            EXPECT_GT(config.money, 0);
        }
    }
    EntryOf(BuyItemType::Buy);
    EntryOf(BuyItemType::Watch);
}

TEST_F(DealerDialog, FirstShownTheStoredDealerIsMarkedAndTheOthersShowTheirPrice) {
    Open(girls);
    EXPECT_TRUE(Shows(girls, 0, GirlItem::USING_MARK));
    EXPECT_FALSE(ButtonOf(girls, 0, GirlItem::USING_MARK)->Clickable());
    EXPECT_FALSE(Shows(girls, 0, GirlItem::BUY_BUTTON));
    const size_t buy = EntryOf(BuyItemType::Buy);
    EXPECT_TRUE(Shows(girls, buy, GirlItem::BUY_BUTTON));
    EXPECT_FALSE(Shows(girls, buy, GirlItem::WATCH_BUTTON));
    EXPECT_FALSE(Shows(girls, buy, GirlItem::USING_MARK));
    EXPECT_EQ(girls->items[buy]->txtMoney->GetText(), GameUtils::FormatMoneyDot(girls->configs[buy].money, "."));
}

// A purchase goes through only with more coins than the price, and the buy button is clickable exactly
// then: at the very price it would be a button that does nothing.
TEST_F(DealerDialog, TheBuyButtonIsClickableExactlyWhenThePurchaseGoesThrough) {
    const size_t entry = EntryOf(BuyItemType::Buy);
    const int64_t price = girls->configs[entry].money;
    struct Case {
        int64_t balance;
        bool buys;
    };
    for (Case c : {Case{price - 1, false}, Case{price, false}, Case{price + 1, true}}) {
        Prefs::SetInt(DealerShopDialog::GIRL_DEALER_KEY, 0);
        UserProfile::SetMoney(c.balance);
        DealerShopDialog* dialog = DialogLayouts::BuildDealerShopDialog(engine().ScreenRoot());
        Open(dialog);
        EXPECT_EQ(ButtonOf(dialog, entry, GirlItem::BUY_BUTTON)->Clickable(), c.buys) << c.balance;
        TapButton(dialog, entry, GirlItem::BUY_BUTTON);
        // Pressed once more, as a stale button would be: nothing more changes hands.
        dialog->items[entry]->OnClickGirl();
        EXPECT_EQ(UserProfile::GetMoney(), c.buys ? 1 : c.balance) << c.balance;
        EXPECT_EQ(Chosen(), c.buys ? girls->configs[entry].id : 0) << c.balance;
        EXPECT_EQ(Shows(dialog, entry, GirlItem::USING_MARK), c.buys) << c.balance;
        EXPECT_EQ(Shows(dialog, 0, GirlItem::BUY_BUTTON), c.buys) << "the dealer given up offers itself again";
    }
}

TEST_F(DealerDialog, AStaleBuyButtonChecksTheBalanceAgain) {
    const size_t entry = EntryOf(BuyItemType::Buy);
    const int64_t price = girls->configs[entry].money;
    UserProfile::SetMoney(price + 1);
    Open(girls);
    ASSERT_TRUE(ButtonOf(girls, entry, GirlItem::BUY_BUTTON)->Clickable());
    UserProfile::SetMoney(price);  // lost at the table since the entries were drawn
    TapButton(girls, entry, GirlItem::BUY_BUTTON);
    EXPECT_EQ(UserProfile::GetMoney(), price);
    EXPECT_EQ(Chosen(), 0);
    EXPECT_EQ(Clicks(), 1) << "the press still clicks";
}

TEST_F(DealerDialog, ChoosingAPaidDealerAgainChargesAgain) {
    const size_t entry = EntryOf(BuyItemType::Buy);
    const int64_t price = girls->configs[entry].money;
    const int64_t firstPrice = girls->configs[0].money;
    const int64_t start = 10 * (price + firstPrice);
    UserProfile::SetMoney(start);
    Open(girls);
    TapButton(girls, entry, GirlItem::BUY_BUTTON);
    TapButton(girls, 0, GirlItem::BUY_BUTTON);
    EXPECT_EQ(Chosen(), 0);
    TapButton(girls, entry, GirlItem::BUY_BUTTON);
    EXPECT_EQ(Chosen(), girls->configs[entry].id);
    EXPECT_EQ(UserProfile::GetMoney(), start - 2 * price - firstPrice);
    EXPECT_EQ(Clicks(), 3);
}

TEST_F(DealerDialog, AVideoEntryIsChosenOnlyWhenTheVideoRanToTheEnd) {
    const size_t entry = EntryOf(BuyItemType::Watch);
    UserProfile::SetMoney(777);
    ads->rewardedReady = false;
    Open(girls);
    EXPECT_TRUE(Shows(girls, entry, GirlItem::WATCH_BUTTON));
    EXPECT_FALSE(ButtonOf(girls, entry, GirlItem::WATCH_BUTTON)->Clickable()) << "no video to watch";
    girls->items[entry]->OnClickGirl();
    EXPECT_EQ(Chosen(), 0);
    EXPECT_EQ(ads->rewardedShown, 0);

    ads->rewardedReady = true;
    girls->ParseData();
    ASSERT_TRUE(ButtonOf(girls, entry, GirlItem::WATCH_BUTTON)->Clickable());
    for (bool earned : {false, true}) {
        TapButton(girls, entry, GirlItem::WATCH_BUTTON);
        ads->CloseRewarded(earned);
        Tick(2);
        EXPECT_EQ(Chosen(), earned ? girls->configs[entry].id : 0) << "watched to the end: " << earned;
        EXPECT_EQ(Shows(girls, entry, GirlItem::USING_MARK), earned);
    }
    EXPECT_EQ(ads->rewardedShown, 2);
    EXPECT_EQ(UserProfile::GetMoney(), 777) << "a video entry costs nothing";
}

TEST_F(DealerDialog, AVideoThatEndsAfterTheScreenIsGoneChangesNothing) {
    const size_t entry = EntryOf(BuyItemType::Watch);
    ads->rewardedReady = true;
    Open(girls);
    TapButton(girls, entry, GirlItem::WATCH_BUTTON);
    girls->GetNode()->Destroy();
    Tick();
    ads->CloseRewarded(true);
    Tick(2);
    EXPECT_EQ(Chosen(), 0);
}

TEST_F(DealerDialog, AnEntryOfAnUnknownKindShowsNoButton) {
    Open(girls);
    GirlItemConfig broken = girls->configs[1];
    broken.type = static_cast<BuyItemType>(7);
    girls->items[1]->ParseGirl(broken, false, [](int32_t) {});
    for (Button* button : girls->items[1]->btns) EXPECT_FALSE(button->GetNode()->ActiveSelf());
    girls->items[1]->OnClickGirl();
    EXPECT_EQ(Chosen(), 0);
}

TEST_F(DealerDialog, ThePortraitLookupGivesNoneOutsideTheList) {
    const int32_t count = static_cast<int32_t>(girls->configs.size());
    for (int32_t id = 0; id < count; ++id) EXPECT_EQ(girls->GetGirlSpr(id), girls->configs[static_cast<size_t>(id)].sprite);
    for (int32_t id : {-1, count, count + 1, INT32_MAX, INT32_MIN}) EXPECT_EQ(girls->GetGirlSpr(id), nullptr) << id;
}
