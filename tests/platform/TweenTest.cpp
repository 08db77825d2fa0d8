#include <gtest/gtest.h>
#include "platform/Easing.h"
#include "platform/FadeGroup.h"
#include "platform/Node.h"
#include "platform/Tween.h"
#include "platform/TweenManager.h"
#include "support/TestEngine.h"

namespace {
class Tweens : public EngineTest {
protected:
    Node* node = nullptr;
    void SetUp() override {
        EngineTest::SetUp();
        node = engine().ScreenRoot()->CreateChild("target");
    }
};
}  // namespace

TEST(Easing, EveryCurveRunsFromZeroToOne) {
    for (Ease ease : {Ease::Linear, Ease::OutQuad, Ease::InOutQuad, Ease::OutCubic, Ease::OutBack, Ease::InOutSine}) {
        EXPECT_FLOAT_EQ(Easing::Evaluate(ease, 0), 0) << static_cast<int>(ease);
        EXPECT_NEAR(Easing::Evaluate(ease, 1), 1, 1e-6) << static_cast<int>(ease);
        EXPECT_NEAR(Easing::Evaluate(ease, 2), 1, 1e-6) << "progress is clamped";
    }
    EXPECT_FLOAT_EQ(Easing::Evaluate(Ease::Linear, 0.25f), 0.25f);
}

TEST_F(Tweens, MoveScaleAndFadeReachTheirTargetsAtTheirDuration) {
    FadeGroup* group = node->AddComponent<FadeGroup>();
    int completed = 0;
    Tween::LocalMove(node, {100, 50, 0}, 0.5f).SetEase(Ease::Linear).OnComplete([&] { ++completed; });
    Tween::Scale(node, 2.0f, 0.5f);
    Tween::Fade(group, 0, 0.5f);
    Tick(15);  // 0.25 s
    EXPECT_NEAR(node->LocalPosition().x, 50, 0.5f);
    EXPECT_EQ(completed, 0);
    Tick(15);
    EXPECT_EQ(node->LocalPosition(), Vec3(100, 50, 0));
    EXPECT_EQ(node->LocalScale(), Vec3(2, 2, 2));
    EXPECT_FLOAT_EQ(group->Alpha(), 0);
    EXPECT_EQ(completed, 1);
    Tick(30);
    EXPECT_EQ(completed, 1) << "a completion runs once";
}

TEST_F(Tweens, WorldMoveAndOneAxisMoves) {
    Node* parent = engine().ScreenRoot()->CreateChild("parent");
    parent->SetLocalPosition({200, 0, 0});
    parent->SetLocalScale(2.0f);
    Node* child = parent->CreateChild("child");
    child->SetLocalPosition({10, 20, 0});
    Tween::Move(child, {0, 0, 0}, 0.1f);
    Tween::LocalMoveY(node, -80, 0.1f);
    Tick(10);
    EXPECT_NEAR(child->Position().x, 0, 1e-3);
    EXPECT_NEAR(child->LocalPosition().x, -100, 1e-3);
    EXPECT_EQ(node->LocalPosition(), Vec3(0, -80, 0));
}

TEST_F(Tweens, SequencesAppendAndJoin) {
    Sequence& sequence = Tween::NewSequence();
    sequence.Append(Tween::LocalMoveX(node, 100, 0.5f).SetEase(Ease::Linear));
    sequence.Join(Tween::Scale(node, 3.0f, 0.25f).SetEase(Ease::Linear));
    sequence.Append(Tween::LocalMoveY(node, 100, 0.5f).SetEase(Ease::Linear));
    bool done = false;
    sequence.OnComplete([&] { done = true; });
    Tick(15);  // 0.25 s: the joined scale is over, the first move half way, the second not begun
    EXPECT_NEAR(node->LocalScale().x, 3, 1e-3);
    EXPECT_NEAR(node->LocalPosition().x, 50, 0.5f);
    EXPECT_EQ(node->LocalPosition().y, 0);
    Tick(30);  // 0.75 s
    EXPECT_EQ(node->LocalPosition().x, 100);
    EXPECT_NEAR(node->LocalPosition().y, 50, 0.5f);
    EXPECT_FALSE(done);
    Tick(15);
    EXPECT_EQ(node->LocalPosition().y, 100);
    EXPECT_TRUE(done);
}

TEST_F(Tweens, KilledTweensStopWithoutCallingBack) {
    bool completed = false;
    Tween::Scale(node, 0.0f, 0.2f).SetId(77).OnComplete([&] { completed = true; });
    Tick(3);
    Tween::Kill(77);
    const Vec3 frozen = node->LocalScale();
    Tick(30);
    EXPECT_FALSE(completed);
    EXPECT_EQ(node->LocalScale(), frozen);

    Tween::LocalMove(node, {5, 5, 0}, 0.2f).OnComplete([&] { completed = true; });
    Tween::KillTweensOf(node);
    Tick(30);
    EXPECT_FALSE(completed);
    EXPECT_EQ(engine().Tweens().RunningCount(), 0u);
}

TEST_F(Tweens, ATweenDiesWithItsNode) {
    bool completed = false;
    Sequence& sequence = Tween::NewSequence();
    sequence.Append(Tween::LocalMove(node, {5, 5, 0}, 0.2f));
    sequence.OnComplete([&] { completed = true; });
    Tick(2);
    node->Destroy();
    Tick(30);
    EXPECT_FALSE(completed);
    EXPECT_EQ(engine().Tweens().RunningCount(), 0u);
}

TEST_F(Tweens, FollowTheTimeScale) {
    engine().SetTimeScale(2);
    Tween::LocalMoveX(node, 10, 0.2f);
    Tick(6);  // 0.1 s real
    EXPECT_EQ(node->LocalPosition().x, 10);
}

TEST_F(Tweens, ACompletionMayStartTheNextTween) {
    Tween::LocalMoveX(node, 10, 0.1f).OnComplete([&] { Tween::LocalMoveX(node, 20, 0.1f); });
    Tick(12);
    EXPECT_EQ(node->LocalPosition().x, 20);
}
