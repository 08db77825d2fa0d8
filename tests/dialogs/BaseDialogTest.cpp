#include <gtest/gtest.h>
#include "dialogs/DealerShopDialog.h"
#include "dialogs/DialogLayouts.h"
#include "dialogs/RatePanel.h"
#include "dialogs/RulePanel.h"
#include "DialogTest.h"
#include "platform/Button.h"
#include "platform/Ui.h"

namespace {
// Every dialog of both screens behaves alike when it opens and closes; each case runs on each of them
// in turn (an open dialog covers the others, so one at a time).
class Dialogs : public DialogTest {
protected:
    std::vector<BaseDialog*> dialogs;
    int closes = 0;

    void SetUp() override {
        DialogTest::SetUp();
        Node* root = engine().ScreenRoot();
        dialogs = {DialogLayouts::BuildRatePanel(root), DialogLayouts::BuildRulePanel(root),
                   DialogLayouts::BuildDealerShopDialog(root)};
    }

    void Open(BaseDialog* dialog) {
        closes = 0;
        dialog->ShowDialog();
        dialog->callbackClose = [this] { ++closes; };
        Advance(BaseDialog::ANIMATION_SECONDS + 0.05f);
    }
    void TapClose(BaseDialog* dialog) { Tap(dialog->GetNode(), "Close"); }
    static float Scale(const BaseDialog* dialog) { return dialog->panel->LocalScale().x; }
    static std::string NameOf(const BaseDialog* dialog) { return dialog->GetNode()->Name(); }
};
}  // namespace

TEST_F(Dialogs, StartHiddenAndPopOpenInAFifthOfASecond) {
    for (BaseDialog* dialog : dialogs) {
        EXPECT_FALSE(dialog->IsShown()) << NameOf(dialog);
        dialog->ShowDialog();
        EXPECT_TRUE(dialog->IsShown());
        EXPECT_EQ(Scale(dialog), 0.0f);
        Advance(0.1f);
        EXPECT_GT(Scale(dialog), 0.0f) << NameOf(dialog);
        EXPECT_LT(Scale(dialog), 1.0f) << NameOf(dialog);
        Advance(0.11f);
        EXPECT_EQ(Scale(dialog), 1.0f) << NameOf(dialog);
        dialog->ClickCloseDialog();
        Advance(0.3f);
    }
}

TEST_F(Dialogs, ClosingWithNoAdReadyRunsTheCallbackOnceAndHides) {
    for (BaseDialog* dialog : dialogs) {
        Open(dialog);
        const int clicksBefore = Clicks();
        TapClose(dialog);
        EXPECT_EQ(Clicks(), clicksBefore + 1) << NameOf(dialog);
        Advance(0.15f);
        EXPECT_TRUE(dialog->IsShown()) << NameOf(dialog) << " is still closing";
        EXPECT_EQ(closes, 0) << NameOf(dialog);
        Advance(0.06f);
        EXPECT_FALSE(dialog->IsShown()) << NameOf(dialog);
        EXPECT_EQ(closes, 1) << NameOf(dialog);
        EXPECT_FALSE(dialog->callbackClose) << "the callback is cleared once it has run";
        Advance(1);
        EXPECT_EQ(closes, 1) << NameOf(dialog);
    }
    EXPECT_EQ(ads->interstitialsShown, 0);
}

TEST_F(Dialogs, EveryCompletedCloseRequestsOneInterstitial) {
    ads->interstitialReady = true;
    ads->closeAtOnce = true;
    int expected = 0;
    for (int round = 0; round < 2; ++round) {
        for (BaseDialog* dialog : dialogs) {
            Open(dialog);
            TapClose(dialog);
            Advance(0.05f);
            // A second tap while the dialog shrinks is the same close, not another one.
            TapClose(dialog);
            Advance(0.3f);
            EXPECT_EQ(ads->interstitialsShown, ++expected) << NameOf(dialog);
            EXPECT_EQ(closes, 1) << NameOf(dialog);
        }
    }
    // Closing a dialog that is not open closes nothing and earns no ad.
    for (BaseDialog* dialog : dialogs) dialog->HideDialog();
    Advance(0.3f);
    EXPECT_EQ(ads->interstitialsShown, expected);
}

TEST_F(Dialogs, ReopeningWhileClosingStaysOpenWithTheCallbackPending) {
    ads->interstitialReady = true;
    ads->closeAtOnce = true;
    int expected = 0;
    for (BaseDialog* dialog : dialogs) {
        Open(dialog);
        dialog->ClickCloseDialog();
        Advance(0.1f);
        dialog->ShowDialog();
        Advance(0.5f);
        EXPECT_TRUE(dialog->IsShown()) << NameOf(dialog);
        EXPECT_EQ(Scale(dialog), 1.0f) << NameOf(dialog);
        EXPECT_EQ(closes, 0) << NameOf(dialog);
        EXPECT_EQ(ads->interstitialsShown, expected) << NameOf(dialog);

        dialog->ClickCloseDialog();
        Advance(0.3f);
        EXPECT_FALSE(dialog->IsShown()) << NameOf(dialog);
        EXPECT_EQ(closes, 1) << "the pending callback runs with the close that completes";
        EXPECT_EQ(ads->interstitialsShown, ++expected) << NameOf(dialog);
    }
}

TEST_F(Dialogs, AnOpenDialogKeepsTapsFromTheScreenUnderIt) {
    int pressed = 0;
    Button* under = Ui::IconButton(engine().ScreenRoot(), "Under", "Sprites/UI/btn_green", {0, 0, 0}, {1280, 720});
    under->onClick = [&] { ++pressed; };
    // A corner of the canvas, outside every dialog's panel.
    const Vec2 corner{-620, -340};
    for (BaseDialog* dialog : dialogs) {
        dialog->ShowDialog();
        Advance(0.3f);
        TapAt(corner);
        dialog->ClickCloseDialog();
        Advance(0.3f);
    }
    EXPECT_EQ(pressed, 0);
    TapAt(corner);
    EXPECT_EQ(pressed, 1);
}
