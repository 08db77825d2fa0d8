#include <gtest/gtest.h>
#include "platform/Component.h"
#include "platform/Engine.h"
#include "platform/Node.h"
#include "platform/WaitScheduler.h"
#include "support/TestEngine.h"

namespace {
class Waits : public EngineTest {
protected:
    Component* owner = nullptr;
    void SetUp() override {
        EngineTest::SetUp();
        engine().RegisterScreen("S", [](Node&) {});
        owner = engine().ScreenRoot()->CreateChild("owner")->AddComponent<Component>();
    }
};
}  // namespace

TEST_F(Waits, FireOnTheFrameTheirTimeIsReachedAndNotBefore) {
    int fired = 0;
    owner->Wait(0.2f, [&] { ++fired; });
    Tick(11);  // 0.183 s
    EXPECT_EQ(fired, 0);
    Tick(1);  // 0.2 s, despite the rounding of twelve steps of 1/60
    EXPECT_EQ(fired, 1);
    Tick(30);
    EXPECT_EQ(fired, 1);
}

TEST_F(Waits, FollowTheTimeScale) {
    int fired = 0;
    engine().SetTimeScale(2);
    owner->Wait(0.2f, [&] { ++fired; });
    Tick(5);
    EXPECT_EQ(fired, 0);
    Tick(1);  // 0.1 s of real time is 0.2 s of game time
    EXPECT_EQ(fired, 1);
}

TEST_F(Waits, DieWithTheirOwner) {
    int fired = 0;
    owner->Wait(0.1f, [&] { ++fired; });
    engine().LoadScreen("S");
    Tick(30);
    EXPECT_EQ(fired, 0);
    EXPECT_EQ(engine().Waits().PendingCount(), 0u);
}

TEST_F(Waits, CanBeCancelledAndRunInDueOrder) {
    std::string order;
    owner->Wait(0.3f, [&] { order += "c"; });
    owner->Wait(0.1f, [&] { order += "a"; });
    owner->Wait(0.1f, [&] { order += "b"; });
    Tick(60);
    EXPECT_EQ(order, "abc");
    owner->Wait(0.1f, [&] { order += "x"; });
    owner->CancelWaits();
    Tick(60);
    EXPECT_EQ(order, "abc");
}

TEST_F(Waits, AWaitScheduledByAWaitRunsInALaterFrame) {
    int frameOfSecond = -1;
    owner->Wait(0.1f, [&] { owner->Wait(0, [&] { frameOfSecond = static_cast<int>(engine().FrameCount()); }); });
    Tick(6);
    EXPECT_EQ(frameOfSecond, -1);
    Tick(1);
    EXPECT_EQ(frameOfSecond, 7);
}
