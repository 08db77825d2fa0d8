#include <gtest/gtest.h>
#include "dialogs/DealerShopDialog.h"
#include "dialogs/DialogLayouts.h"
#include "dialogs/RatePanel.h"
#include "dialogs/RulePanel.h"
#include "dialogs/SettingsPanel.h"
#include "DialogTest.h"
#include "platform/Ui.h"
#include "profile/UserProfile.h"

namespace {
// The dialogs drawn over a plain screen, kept as pictures in the build's screenshots folder.
class DialogScreenshots : public DialogTest {
protected:
    DialogScreenshots() : DialogTest(EngineMode::Offscreen) {}

    void SetUp() override {
        DialogTest::SetUp();
        Ui::Picture(engine().ScreenRoot(), "Background", "Sprites/UI/background", {0, 0, 0}, {1280, 720});
    }
};
}  // namespace

TEST_F(DialogScreenshots, EachDialogOpen) {
    Node* root = engine().ScreenRoot();
    UserProfile::SetMoney(3000);
    ads->rewardedReady = true;
    DealerShopDialog* dealers = DialogLayouts::BuildDealerShopDialog(root);
    SettingsPanel* settings = DialogLayouts::BuildSettingsPanel(root, dealers);
    struct Shot {
        BaseDialog* dialog;
        const char* name;
    };
    for (Shot shot : {Shot{DialogLayouts::BuildRatePanel(root), "dialog_rate"},
                      Shot{DialogLayouts::BuildRulePanel(root), "dialog_rules"}, Shot{dealers, "dialog_dealer"}}) {
        shot.dialog->ShowDialog();
        Advance(0.3f);
        ASSERT_TRUE(shot.dialog->IsShown()) << shot.name;
        EXPECT_EQ(shot.dialog->panel->LocalScale().x, 1.0f) << shot.name << " has finished opening";
        SaveScreenshot(shot.name);
        shot.dialog->ClickCloseDialog();
        Advance(0.3f);
    }
    settings->GetNode()->SetActive(true);
    Tick();
    ASSERT_TRUE(settings->GetNode()->ActiveInHierarchy());
    SaveScreenshot("dialog_settings");
}
