#include <gtest/gtest.h>
#include "LobbyTest.h"
#include "platform/Image.h"

namespace {
using Startup = LobbyTest;
}  // namespace

TEST_F(Startup, OpensTheLobbyAfterThreeSecondsOfGameTime) {
    // As when the table is left while its hand is fast-forwarded.
    engine().SetTimeScale(2);
    engine().LoadScreen(0);
    Tick();
    ASSERT_EQ(engine().ScreenName(), "Startup");
    // The wait starts with the screen's first frame.
    Tick();
    Advance(2.9f);
    ASSERT_EQ(engine().ScreenName(), "Startup");
    EXPECT_LT(Find("BarFill")->GetComponent<Image>()->FillAmount(), 1.0f);
    Advance(0.1f);
    Tick();
    EXPECT_EQ(engine().ScreenName(), "Home");
    EXPECT_NE(HomeController::Instance(), nullptr);
    EXPECT_EQ(engine().TimeScale(), 1);
}
