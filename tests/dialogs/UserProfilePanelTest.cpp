#include <gtest/gtest.h>
#include <string>
#include "dialogs/ProfileLayout.h"
#include "dialogs/SoundManager.h"
#include "dialogs/UserAvatarItem.h"
#include "dialogs/UserProfilePanel.h"
#include "lobby/HomeController.h"
#include "lobby/LobbyTest.h"
#include "platform/Button.h"
#include "platform/Image.h"
#include "platform/InputEvent.h"
#include "platform/Prefs.h"
#include "platform/Text.h"
#include "platform/TextInput.h"
#include "profile/GameUtils.h"
#include "profile/UserProfile.h"

namespace {
// The profile dialog on the real lobby, opened the way a player does: with the Edit profile button.
class ProfileDialog : public LobbyTest {
protected:
    explicit ProfileDialog(EngineMode mode = EngineMode::None) : LobbyTest(mode) {}

    UserProfilePanel* Profile() const { return static_cast<UserProfilePanel*>(Home()->profilePanel); }

    // Presses Edit profile and lets the dialog pop open.
    void ShowProfile() {
        Tap("EditProfileBtn");
        Advance(0.3f);
        ASSERT_TRUE(Profile()->IsShown());
    }
    void OpenProfile() {
        OpenLobby();
        ShowProfile();
    }
    void Close() { engine().TapNode(Profile()->panel->Find("Close")); }

    // The first entry of that kind after the one a first run uses.
    size_t EntryOf(BuyItemType type) const {
        for (size_t i = 1; i < Profile()->configs.size(); ++i)
            if (Profile()->configs[i].type == type) return i;
        ADD_FAILURE() << "no such entry";
        return 0;
    }
    Button* ButtonOf(size_t entry, size_t slot) const { return Profile()->items[entry]->btns[slot]; }
    bool Shows(size_t entry, size_t slot) const { return ButtonOf(entry, slot)->GetNode()->ActiveSelf(); }
    void TapButton(size_t entry, size_t slot) { engine().TapNode(ButtonOf(entry, slot)->GetNode()); }
    int64_t PriceOf(size_t entry) const { return Profile()->configs[entry].money; }
    int Clicks() const { return CuesOf(SoundManager::Instance()->clickBtnClip); }

    // Types into the name field as a player does: a tap on it, the text, then a tap elsewhere.
    void TypeName(const std::string& text) {
        TextInput* input = Profile()->ifName;
        engine().TapNode(input->GetNode());
        while (!input->GetText().empty()) PressKey(Key::Backspace);
        InputEvent typed;
        typed.type = InputEvent::Type::Text;
        typed.text = text;
        engine().HandleInput(typed);
    }
    std::string LobbyPicture() const {
        const PictureRef& picture = Home()->imgAvatar->GetPicture();
        return picture ? picture->Name() : "";
    }
};
}  // namespace

TEST_F(ProfileDialog, OffersThePlayerPicturesForCoinsOrAVideo) {
    OpenProfile();
    UserProfilePanel* profile = Profile();
    ASSERT_GE(profile->configs.size(), 8u);
    ASSERT_EQ(profile->items.size(), profile->configs.size());
    bool someDotted = false;
    for (size_t i = 0; i < profile->configs.size(); ++i) {
        SCOPED_TRACE(i);
        const UserAvatarConfig& config = profile->configs[i];
        EXPECT_EQ(config.id, static_cast<int32_t>(i));
        ASSERT_NE(config.sprite, nullptr) << "every avatar id on offer has its player picture";
        EXPECT_EQ(config.sprite->Name(), std::to_string(i));
        EXPECT_EQ(Shows(i, UserAvatarItem::USING_MARK), i == 0) << "a first run uses picture 0";
        if (config.type == BuyItemType::Buy) {
            EXPECT_GT(config.money, 0);
        }
        if (config.type == BuyItemType::Buy && i != 0) {
            EXPECT_EQ(profile->items[i]->txtMoney->GetText(), GameUtils::FormatMoneyDot(config.money, "."));
            someDotted |= profile->items[i]->txtMoney->GetText().find('.') != std::string::npos;
        }
    }
    EXPECT_TRUE(someDotted) << "prices of a thousand and more are grouped as 1.000";
    EntryOf(BuyItemType::Watch);
    EXPECT_EQ(profile->ifName->GetText(), UserProfile::DEFAULT_NAME);
    EXPECT_EQ(profile->ifName->MaxLength(), ProfileLayout::MAX_NAME_CHARS);
}

// A purchase goes through only with more coins than the price, and the buy button is clickable exactly
// then: at the very price it would be a button that does nothing.
TEST_F(ProfileDialog, TheBuyButtonIsClickableExactlyWhenThePurchaseGoesThrough) {
    OpenLobby();
    const size_t entry = EntryOf(BuyItemType::Buy);
    const int64_t price = PriceOf(entry);
    struct Case {
        int64_t overPrice;
        bool buys;
    };
    for (Case c : {Case{-1, false}, Case{0, false}, Case{1, true}}) {
        SCOPED_TRACE(c.overPrice);
        const int64_t balance = price + c.overPrice;
        UserProfile::SetMoney(balance);
        UserProfile::SetAvatarId(0);
        OpenProfile();
        EXPECT_EQ(ButtonOf(entry, UserAvatarItem::BUY_BUTTON)->Clickable(), c.buys);
        const int clicksBefore = Clicks();
        TapButton(entry, UserAvatarItem::BUY_BUTTON);
        // Pressed once more, as a stale button would be: nothing more changes hands.
        Profile()->items[entry]->OnClickAvatar();
        EXPECT_EQ(UserProfile::GetMoney(), c.buys ? 1 : balance);
        EXPECT_EQ(UserProfile::GetAvatarId(), c.buys ? Profile()->configs[entry].id : 0);
        EXPECT_EQ(Shows(entry, UserAvatarItem::USING_MARK), c.buys);
        EXPECT_EQ(Home()->playerMoneyText->GetText(), GameUtils::FormatMoney(UserProfile::GetMoney()));
        EXPECT_EQ(LobbyPicture(), std::to_string(c.buys ? entry : 0)) << "the lobby shows the new picture at once";
        EXPECT_EQ(Clicks() - clicksBefore, c.buys ? 2 : 1) << "a press on a greyed button is no press";
    }
}

TEST_F(ProfileDialog, ABoughtPictureIsOwnedForGoodEvenAfterARestart) {
    OpenLobby();
    const size_t entry = EntryOf(BuyItemType::Buy);
    const int64_t price = PriceOf(entry);
    UserProfile::SetMoney(price + 1);
    ShowProfile();
    TapButton(entry, UserAvatarItem::BUY_BUTTON);
    ASSERT_TRUE(Shows(0, UserAvatarItem::USE_BUTTON)) << "the first picture is the player's from the start";
    TapButton(0, UserAvatarItem::USE_BUTTON);
    EXPECT_EQ(UserProfile::GetAvatarId(), 0);
    ASSERT_TRUE(Shows(entry, UserAvatarItem::USE_BUTTON));
    EXPECT_FALSE(Shows(entry, UserAvatarItem::BUY_BUTTON));

    ReopenStore();
    OpenProfile();
    EXPECT_TRUE(Shows(entry, UserAvatarItem::USE_BUTTON));
    TapButton(entry, UserAvatarItem::USE_BUTTON);
    EXPECT_EQ(UserProfile::GetAvatarId(), Profile()->configs[entry].id);
    EXPECT_EQ(UserProfile::GetMoney(), 1) << "paid once";
    EXPECT_EQ(Home()->playerMoneyText->GetText(), "1");
}

TEST_F(ProfileDialog, AVideoPictureIsChosenOnlyWhenTheVideoRanToTheEnd) {
    UserProfile::SetMoney(777);
    ads->rewardedReady = true;
    OpenProfile();
    const size_t entry = EntryOf(BuyItemType::Watch);
    ASSERT_TRUE(ButtonOf(entry, UserAvatarItem::WATCH_BUTTON)->Clickable());
    for (bool earned : {false, true}) {
        SCOPED_TRACE(earned);
        TapButton(entry, UserAvatarItem::WATCH_BUTTON);
        ads->CloseRewarded(earned);
        Tick(2);
        EXPECT_EQ(UserProfile::GetAvatarId(), earned ? Profile()->configs[entry].id : 0);
        EXPECT_EQ(Shows(entry, UserAvatarItem::USING_MARK), earned);
        EXPECT_EQ(Shows(0, UserAvatarItem::USING_MARK), !earned);
        EXPECT_EQ(LobbyPicture(), std::to_string(earned ? entry : 0));
    }
    EXPECT_EQ(ads->rewardedShown, 2);
    EXPECT_EQ(UserProfile::GetMoney(), 777) << "a video picture costs nothing";
}

TEST_F(ProfileDialog, WithoutAVideoReadyTheWatchButtonIsGreyed) {
    ads->rewardedReady = false;
    OpenProfile();
    const size_t entry = EntryOf(BuyItemType::Watch);
    EXPECT_TRUE(Shows(entry, UserAvatarItem::WATCH_BUTTON));
    EXPECT_FALSE(ButtonOf(entry, UserAvatarItem::WATCH_BUTTON)->Clickable());
    TapButton(entry, UserAvatarItem::WATCH_BUTTON);
    EXPECT_EQ(ads->rewardedShown, 0);
    EXPECT_EQ(UserProfile::GetAvatarId(), 0);
}

TEST_F(ProfileDialog, TheNameIsStoredAsTypedAndShownAtOnce) {
    const struct {
        const char* name;
        std::string typed;
        std::string stored;
    } cases[] = {
        {"plain", "Ana", "Ana"},
        {"letters outside ASCII", "Zo\xC3\xAB \xC3\x98rsted \xE6\x9D\x8E", "Zo\xC3\xAB \xC3\x98rsted \xE6\x9D\x8E"},
        {"empty", "", ""},
        {"blank", "   ", "   "},
        {"longer than the field", "Maximilian Alexander", "Maximilian Alexa"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        OpenProfile();
        TypeName(c.typed);
        Close();
        EXPECT_EQ(Prefs::GetString("UserName"), c.stored);
        EXPECT_EQ(Home()->txtName->GetText(), c.stored) << "the lobby shows the name before the dialog has shut";
        Advance(0.3f);
        EXPECT_FALSE(Profile()->IsShown());
    }
}

TEST_F(ProfileDialog, ChoosingAPictureAlsoKeepsTheTypedName) {
    OpenLobby();
    const size_t entry = EntryOf(BuyItemType::Buy);
    UserProfile::SetMoney(PriceOf(entry) + 100);
    ShowProfile();
    TypeName("Lea");
    TapButton(entry, UserAvatarItem::BUY_BUTTON);
    EXPECT_EQ(Prefs::GetString("UserName"), "Lea");
    EXPECT_EQ(Home()->txtName->GetText(), "Lea");
    EXPECT_EQ(Profile()->ifName->GetText(), "Lea");
    EXPECT_EQ(Profile()->imgAvatar->GetPicture(), Profile()->configs[entry].sprite);
}

namespace {
class ProfileDialogScreenshot : public ProfileDialog {
protected:
    ProfileDialogScreenshot() : ProfileDialog(EngineMode::Offscreen) {}
};
}  // namespace

TEST_F(ProfileDialogScreenshot, ProfileDialog) {
    UserProfile::SetName("Ana");
    UserProfile::SetAvatarId(3);
    UserProfile::SetMoney(12'000);
    ads->rewardedReady = true;
    OpenProfile();
    SaveScreenshot("profile_dialog");
}
