#include <gtest/gtest.h>
#include "dialogs/DealerShopDialog.h"
#include "dialogs/DialogLayouts.h"
#include "dialogs/SettingsPanel.h"
#include "DialogTest.h"
#include "cards/CardModel.h"
#include "platform/Image.h"
#include "platform/Prefs.h"
#include "platform/Resources.h"
#include "platform/Text.h"
#include "profile/BotStyle.h"
#include "profile/GameSpeed.h"
#include "profile/ShowOdds.h"

namespace {
class Settings : public DialogTest {
protected:
    DealerShopDialog* dealers = nullptr;
    SettingsPanel* settings = nullptr;

    void SetUp() override {
        DialogTest::SetUp();
        dealers = DialogLayouts::BuildDealerShopDialog(engine().ScreenRoot());
        settings = DialogLayouts::BuildSettingsPanel(engine().ScreenRoot(), dealers);
    }
    void Show(SettingsPanel* panel) { panel->GetNode()->SetActive(true); }
    void Hide(SettingsPanel* panel) { panel->GetNode()->SetActive(false); }
    const PictureRef& SoundIcon() const { return settings->soundBtnImage->GetPicture(); }
    const PictureRef& MusicIcon() const { return settings->musicBtnImage->GetPicture(); }
    const PictureRef& Girl() const { return settings->imgDealer->GetPicture(); }
};
}  // namespace

TEST_F(Settings, FirstShownTheIconsFollowTheStoredSwitches) {
    struct Case {
        int32_t sound, music;
    };
    for (Case c : {Case{1, 1}, Case{0, 1}, Case{1, 0}, Case{0, 0}}) {
        Prefs::SetInt("Sound", c.sound);
        Prefs::SetInt("Music", c.music);
        SettingsPanel* panel = DialogLayouts::BuildSettingsPanel(engine().ScreenRoot(), dealers);
        Show(panel);
        EXPECT_EQ(panel->soundBtnImage->GetPicture(), c.sound ? panel->soundOn : panel->soundOff) << c.sound << c.music;
        EXPECT_EQ(panel->musicBtnImage->GetPicture(), c.music ? panel->musicOn : panel->musicOff) << c.sound << c.music;
    }
    EXPECT_NE(settings->soundOn, nullptr);
    EXPECT_NE(settings->soundOn, settings->soundOff);
    EXPECT_NE(settings->musicOn, settings->musicOff);
}

TEST_F(Settings, SoundToggledTwiceIsBackWithItsIconAndTheCuesFollow) {
    ASSERT_EQ(Prefs::GetInt("Sound"), 1) << "a first run has sound on";
    Show(settings);
    Tap(settings->GetNode(), "Sound");
    EXPECT_EQ(Prefs::GetInt("Sound"), 0);
    EXPECT_EQ(SoundIcon(), settings->soundOff);
    SoundManager::ClickBtn();
    EXPECT_EQ(Clicks(), 0) << "cues are off";

    Tap(settings->GetNode(), "Sound");
    EXPECT_EQ(Prefs::GetInt("Sound"), 1);
    EXPECT_EQ(SoundIcon(), settings->soundOn);
    EXPECT_EQ(Clicks(), 0) << "the switch itself plays no click";
    SoundManager::ClickBtn();
    EXPECT_EQ(Clicks(), 1);
}

TEST_F(Settings, TheMusicSwitchStopsAndRestartsTheMusic) {
    ASSERT_EQ(Count(Audio::Event::MusicStart), 1) << "a first run starts the music";
    Show(settings);
    played.clear();
    Tap(settings->GetNode(), "Music");
    EXPECT_EQ(Prefs::GetInt("Music"), 0);
    EXPECT_EQ(MusicIcon(), settings->musicOff);
    EXPECT_EQ(Count(Audio::Event::MusicStop), 1);
    EXPECT_FALSE(Audio::MusicPlaying());

    Tap(settings->GetNode(), "Music");
    EXPECT_EQ(Prefs::GetInt("Music"), 1);
    EXPECT_EQ(MusicIcon(), settings->musicOn);
    EXPECT_EQ(Count(Audio::Event::MusicStart, SoundManager::Instance()->bgClip), 1);
    EXPECT_TRUE(Audio::MusicPlaying());
    EXPECT_EQ(Clicks(), 0);
}

TEST_F(Settings, EachOpeningShowsTheStoredDealerWhenThereIsOne) {
    Prefs::SetInt("GirlDealer", 3);
    Show(settings);
    EXPECT_EQ(Girl(), dealers->GetDealerPicture(3));
    Hide(settings);
    Prefs::SetInt("GirlDealer", 1);
    Show(settings);
    EXPECT_EQ(Girl(), dealers->GetDealerPicture(1));
    Hide(settings);
    Prefs::SetInt("GirlDealer", 99);
    Show(settings);
    EXPECT_EQ(Girl(), dealers->GetDealerPicture(1)) << "an unknown dealer leaves the portrait as it was";
}

TEST_F(Settings, TheDealerButtonSwapsThePanelForTheDealerDialog) {
    Show(settings);
    Tap(settings->GetNode(), "Dealer");
    EXPECT_TRUE(dealers->IsShown());
    EXPECT_FALSE(settings->GetNode()->ActiveSelf());
    EXPECT_EQ(Clicks(), 1);
}

TEST_F(Settings, TheChosenSpeedIsStoredAndLitAndEachOpeningShowsTheStoredOne) {
    using Speed = GameSpeed::Speed;
    Show(settings);
    auto lit = [this] {
        std::string names;
        for (size_t i = 0; i < settings->speedBtnImages.size(); ++i)
            if (settings->speedBtnImages[i]->GetPicture() == settings->choiceChosen)
                names += GameSpeed::Name(GameSpeed::SPEEDS[i]);
        return names;
    };
    EXPECT_EQ(lit(), "Normal") << "a first run plays at today's pace";
    for (Speed speed : {Speed::Turbo, Speed::Fast, Speed::Normal}) {
        Tap(settings->GetNode(), std::string("Speed") + GameSpeed::Name(speed));
        EXPECT_EQ(GameSpeed::Get(), speed);
        EXPECT_EQ(lit(), GameSpeed::Name(speed));
    }
    EXPECT_EQ(Clicks(), 3);
    Hide(settings);
    GameSpeed::Set(Speed::Turbo);
    Show(settings);
    EXPECT_EQ(lit(), "Turbo");
}

TEST_F(Settings, TheChosenBotStyleIsStoredAndLitAndEachOpeningShowsTheStoredOne) {
    using Style = BotStyle::Style;
    Show(settings);
    auto lit = [this] {
        std::string names;
        for (size_t i = 0; i < settings->botStyleBtnImages.size(); ++i)
            if (settings->botStyleBtnImages[i]->GetPicture() == settings->choiceChosen)
                names += BotStyle::Name(BotStyle::STYLES[i]);
        return names;
    };
    EXPECT_EQ(lit(), "Classic") << "a first run seats the table's own bots";
    for (Style style : {Style::Mixed, Style::Sharp, Style::Classic}) {
        Tap(settings->GetNode(), std::string("Bots") + BotStyle::Name(style));
        EXPECT_EQ(BotStyle::Get(), style);
        EXPECT_EQ(lit(), BotStyle::Name(style));
    }
    EXPECT_EQ(GameSpeed::Get(), GameSpeed::Speed::Normal) << "the rows do not reach into each other";
    EXPECT_EQ(Clicks(), 3);
    Hide(settings);
    BotStyle::Set(Style::Sharp);
    Show(settings);
    EXPECT_EQ(lit(), "Sharp");
}

TEST_F(Settings, TheOddsSwitchIsOffOnAFirstRunAndTurnsOnAndBack) {
    Show(settings);
    EXPECT_EQ(settings->showOddsText->GetText(), "Off");
    EXPECT_EQ(settings->showOddsBtnImage->GetPicture(), settings->switchOff);
    EXPECT_FALSE(ShowOdds::IsOn());
    Tap(settings->GetNode(), "ShowOdds");
    EXPECT_EQ(Prefs::GetInt(ShowOdds::SHOW_ODDS_KEY), 1);
    EXPECT_EQ(settings->showOddsText->GetText(), "On");
    EXPECT_EQ(settings->showOddsBtnImage->GetPicture(), settings->switchOn);
    EXPECT_EQ(settings->fourColorText->GetText(), "Off") << "the deck switch stays as it was";
    Tap(settings->GetNode(), "ShowOdds");
    EXPECT_EQ(Prefs::GetInt(ShowOdds::SHOW_ODDS_KEY), 0);
    EXPECT_EQ(settings->showOddsText->GetText(), "Off");
    EXPECT_EQ(Clicks(), 2);
    Hide(settings);
    ShowOdds::Set(true);
    Show(settings);
    EXPECT_EQ(settings->showOddsText->GetText(), "On") << "each opening shows the stored switch";
}

TEST_F(Settings, TheFourColourSwitchTurnsTheTablesDeckAndItsPreviewOverAndBack) {
    CardModel::LoadDicSprites();
    Show(settings);
    EXPECT_EQ(settings->fourColorText->GetText(), "Off");
    EXPECT_EQ(settings->deckPreview[3]->GetPicture(), Resources::Load("Sprites/Cards/14_1"));
    Tap(settings->GetNode(), "FourColor");
    EXPECT_EQ(Prefs::GetInt(CardModel::FOUR_COLOR_DECK_KEY), 1);
    EXPECT_EQ(settings->fourColorText->GetText(), "On");
    EXPECT_EQ(settings->fourColorBtnImage->GetPicture(), settings->switchOn);
    EXPECT_EQ(settings->deckPreview[3]->GetPicture(), Resources::Load("Sprites/CardsFourColor/14_1"));
    EXPECT_EQ(CardModel::GetSprite("14_1"), Resources::Load("Sprites/CardsFourColor/14_1")) << "the table's deck too";
    Tap(settings->GetNode(), "FourColor");
    EXPECT_EQ(Prefs::GetInt(CardModel::FOUR_COLOR_DECK_KEY), 0);
    EXPECT_EQ(settings->fourColorText->GetText(), "Off");
    EXPECT_EQ(settings->fourColorBtnImage->GetPicture(), settings->switchOff);
    EXPECT_EQ(CardModel::GetSprite("14_1"), Resources::Load("Sprites/Cards/14_1"));
}
