#include <gtest/gtest.h>
#include "LobbyTest.h"
#include "lobby/Loading.h"
#include "platform/Image.h"

namespace {
using Startup = LobbyTest;

Loading* LoadingOf(Engine& engine) { return engine.ScreenRoot()->GetComponent<Loading>(); }
}  // namespace

TEST_F(Startup, LoadsQuicklyThenOpensTheLobbyOnceTheTitleHasBeenShownForLong) {
    // As when the table is left while its hand is fast-forwarded.
    engine().SetTimeScale(2);
    engine().LoadScreen(0);
    Tick();
    ASSERT_EQ(engine().ScreenName(), "Startup");
    ASSERT_NE(LoadingOf(engine()), nullptr);
    // The wait starts with the screen's first frame; the loading is done within a few frames.
    Tick();
    Advance(0.2f);
    EXPECT_EQ(Find("BarFill")->GetComponent<Image>()->FillAmount(), 1.0f);
    Advance(Loading::MIN_SECONDS - 0.2f - 0.05f);
    ASSERT_EQ(engine().ScreenName(), "Startup");
    Advance(0.05f);
    Tick();
    EXPECT_EQ(engine().ScreenName(), "Home");
    EXPECT_NE(HomeController::Instance(), nullptr);
    EXPECT_EQ(engine().TimeScale(), 1);
}

TEST_F(Startup, ALongLoadOpensTheLobbyAsSoonAsItIsDoneWithTheBarShowingHowFarItIs) {
    engine().LoadScreen(0);
    Tick();
    Loading* loading = LoadingOf(engine());
    ASSERT_NE(loading, nullptr);
    // Ninety pieces, one a frame: a second and a half, well past the title's time.
    constexpr int PIECES = 90;
    int loaded = 0;
    loading->steps.assign(PIECES, [&loaded] { ++loaded; });
    Image* bar = Find("BarFill")->GetComponent<Image>();
    Tick(1 + PIECES / 2);
    EXPECT_NEAR(bar->FillAmount(), 0.5f, 0.02f);
    Tick(PIECES / 2 - 2);
    EXPECT_EQ(loaded, PIECES - 1);
    EXPECT_EQ(engine().ScreenName(), "Startup");
    Tick();
    EXPECT_EQ(loaded, PIECES);
    EXPECT_EQ(engine().ScreenName(), "Home");
}
