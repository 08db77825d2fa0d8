#include <gtest/gtest.h>
#include "cards/CardView.h"
#include "cards/CardModel.h"
#include "platform/Image.h"
#include "platform/Node.h"
#include "platform/Resources.h"
#include "support/TestEngine.h"

namespace {

constexpr Color DIMMED{0.5f, 0.5f, 0.5f, 1};

class CardViewTest : public EngineTest {
protected:
    ::CardView* view = nullptr;

    void SetUp() override {
        EngineTest::SetUp();
        Node* node = engine().ScreenRoot()->CreateChild("Card");
        view = node->AddComponent<::CardView>();
        view->imgCard = node->AddComponent<Image>();
        CardModel::LoadDicSprites();
        CardModel::SpawnListCard();
    }
    bool Shown() const { return view->imgCard->GetNode()->ActiveSelf(); }
};

TEST_F(CardViewTest, StartsWithAnEmptyCardAndDealsOneFromTheDeckFaceDown) {
    EXPECT_EQ(view->CARD->value, 0);
    EXPECT_EQ(view->CARD->id, "");
    view->OffSprite();
    view->SpawnCard();
    ASSERT_NE(view->CARD, nullptr);
    EXPECT_EQ(CardModel::GetNumCardNotGot(), 51);
    EXPECT_EQ(view->imgCard->GetPicture(), CardModel::GetSprite(CardModel::BACK_ID));
    EXPECT_TRUE(Shown());
    view->LoadSprite();
    EXPECT_EQ(view->imgCard->GetPicture(), CardModel::GetSprite(view->CARD->id));
}

TEST_F(CardViewTest, AHiddenCardStaysHiddenWhenItsFaceIsLoaded) {
    view->SpawnCard();
    view->OffWin();
    view->OffSprite();
    EXPECT_FALSE(Shown());
    EXPECT_EQ(view->imgCard->GetColor(), Color::White()) << "hiding resets the tint";
    view->LoadSprite();
    EXPECT_FALSE(Shown());
    view->SpawnCard();
    EXPECT_TRUE(Shown());
}

TEST_F(CardViewTest, ShowsAGivenCardFaceUpAndDimsAndLightsIt) {
    CardRef king = CardModel::listCard[44];
    view->SpawnCard(king);
    EXPECT_EQ(view->CARD, king);
    EXPECT_EQ(view->imgCard->GetPicture(), CardModel::GetSprite("13_1"));
    view->OffWin();
    EXPECT_EQ(view->imgCard->GetColor(), DIMMED);
    view->OnWin();
    EXPECT_EQ(view->imgCard->GetColor(), Color::White());
}

TEST_F(CardViewTest, FollowsADeckSwitchedWhileItLiesOnTheTable) {
    const CardRef king = CardModel::listCard[44];
    view->SpawnCard(king);
    Tick();
    CardModel::SetFourColorDeck(true);
    Tick();
    EXPECT_EQ(view->imgCard->GetPicture(), CardModel::GetSprite("13_1"));
    EXPECT_EQ(view->imgCard->GetPicture(), Resources::Load("Sprites/CardsFourColor/13_1"));
    view->SpawnCard();
    CardModel::SetFourColorDeck(false);
    Tick();
    EXPECT_EQ(view->imgCard->GetPicture(), CardModel::GetSprite(CardModel::BACK_ID)) << "a card face down stays so";
}

}  // namespace
