#include <gtest/gtest.h>
#include "platform/Node.h"

TEST(NodeTransform, WorldPositionCombinesParentsMoveScaleAndRotation) {
    Node root("root");
    Node* parent = root.CreateChild("parent");
    parent->SetLocalPosition({100, 0, 0});
    parent->SetLocalScale(2.0f);
    parent->SetLocalRotation(90);  // counter-clockwise
    Node* child = parent->CreateChild("child");
    child->SetLocalPosition({10, 0, 0});
    EXPECT_NEAR(child->Position().x, 100, 1e-4);
    EXPECT_NEAR(child->Position().y, 20, 1e-4);
    EXPECT_EQ(child->WorldScale(), Vec2(2, 2));
    EXPECT_FLOAT_EQ(child->WorldRotation(), 90);

    child->SetPosition({0, 0, 0});
    EXPECT_NEAR(child->Position().x, 0, 1e-4);
    EXPECT_NEAR(child->Position().y, 0, 1e-4);
    EXPECT_NEAR(child->LocalPosition().y, 50, 1e-4);
}

TEST(NodeTransform, ContainsWorldPointFollowsScaleAndRotation) {
    Node root("root");
    Node* bar = root.CreateChild("bar");
    bar->SetSize({200, 20});
    EXPECT_TRUE(bar->ContainsWorldPoint({90, 0}));
    EXPECT_FALSE(bar->ContainsWorldPoint({0, 15}));
    bar->SetLocalRotation(90);
    EXPECT_FALSE(bar->ContainsWorldPoint({90, 0}));
    EXPECT_TRUE(bar->ContainsWorldPoint({0, 90}));
    bar->SetLocalScale(0.0f);
    EXPECT_FALSE(bar->ContainsWorldPoint({0, 90}));
}

TEST(NodeTree, FindByNamePathAndTag) {
    Node root("root");
    Node* seat = root.CreateChild("Seat");
    Node* money = seat->CreateChild("Money");
    money->SetTag("Player Money");
    root.CreateChild("Other")->CreateChild("Money")->SetTag("Player Money");
    EXPECT_EQ(root.Find("Seat/Money"), money);
    EXPECT_EQ(root.Find("Money"), money) << "depth-first, first match";
    EXPECT_EQ(root.Find("Seat/Nothing"), nullptr);
    std::vector<Node*> tagged;
    root.FindWithTag("Player Money", tagged);
    EXPECT_EQ(tagged.size(), 2u);
}

TEST(NodeTree, LastSiblingIsDrawnOnTop) {
    Node root("root");
    Node* a = root.CreateChild("a");
    root.CreateChild("b");
    a->SetAsLastSibling();
    EXPECT_EQ(root.Child(1), a);
}
