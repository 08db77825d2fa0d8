#include <gtest/gtest.h>
#include <set>
#include "cards/CardModel.h"
#include "platform/Random.h"
#include "support/TestEngine.h"

namespace {

std::string DeckIds() {
    std::string ids;
    for (const CardRef& card : CardModel::listCard) ids += card->id + " ";
    return ids;
}

TEST(CardModelDeck, AFreshDeckHoldsTheFiftyTwoCardsInOrder) {
    LogCapture log;
    CardModel::SpawnListCard();
    ASSERT_EQ(CardModel::listCard.size(), 52u);
    std::set<CardType*> records;
    for (size_t i = 0; i < CardModel::listCard.size(); ++i) {
        const CardType& card = *CardModel::listCard[i];
        EXPECT_EQ(card.value, int(2 + i / 4));
        EXPECT_EQ(card.suit, int(1 + i % 4));
        EXPECT_EQ(card.id, std::to_string(card.value) + "_" + std::to_string(card.suit));
        records.insert(CardModel::listCard[i].get());
    }
    EXPECT_EQ(records.size(), 52u);
    EXPECT_EQ(DeckIds().substr(0, 16), "2_1 2_2 2_3 2_4 ");
    EXPECT_EQ(CardModel::GetNumCardGot(), 0);
    EXPECT_TRUE(CardModel::EmplyList()) << "true while the deck holds a card";
    EXPECT_TRUE(log.Contains("Done Spawn List Cards"));
}

TEST(CardModelDeck, DrawsEveryCardOnceAtRandomThenNone) {
    Random::Seed(99);
    CardModel::SpawnListCard();
    const std::string inDeckOrder = DeckIds();
    std::set<std::string> drawn;
    std::string inDrawOrder;
    for (int i = 1; i <= 52; ++i) {
        CardRef card = CardModel::GetCard();
        ASSERT_NE(card, nullptr);
        drawn.insert(card->id);
        inDrawOrder += card->id + " ";
        EXPECT_EQ(CardModel::GetNumCardGot(), i);
        EXPECT_EQ(CardModel::GetNumCardNotGot(), 52 - i);
    }
    EXPECT_EQ(drawn.size(), 52u);
    EXPECT_NE(inDrawOrder, inDeckOrder) << "drawn at random, not in deck order";
    EXPECT_EQ(CardModel::GetCard(), nullptr);
    EXPECT_FALSE(CardModel::EmplyList());
    CardModel::SpawnListCard();
    EXPECT_EQ(CardModel::GetNumCardNotGot(), 52) << "every hand starts from a full deck";
}

class CardModelPictures : public EngineTest {};

TEST_F(CardModelPictures, HoldTheBackAndEveryFaceOnceHoweverOftenLoaded) {
    LogCapture log;
    CardModel::LoadDicSpites();
    CardModel::LoadDicSpites();
    EXPECT_EQ(CardModel::dicSprite.size(), 53u);
    ASSERT_NE(CardModel::GetSpite("0_0"), nullptr);
    EXPECT_EQ(CardModel::GetSpite("0_0")->Name(), "0_0");
    ASSERT_NE(CardModel::GetSpite("14_4"), nullptr);
    EXPECT_EQ(CardModel::GetSpite("14_4")->Name(), "14_4");
    EXPECT_EQ(CardModel::GetSpite("1_1"), nullptr);
    EXPECT_TRUE(log.Contains("Done Load Dic Sprites"));
}

TEST_F(CardModelPictures, AnIdKeepsItsFirstPictureAndAMissingOneIsStoredAsMissing) {
    CardModel::LoadDicSpites();
    const PictureRef ace = CardModel::GetSpite("14_1");
    CardModel::AddSprite("14_1", CardModel::GetSpite("2_1"));
    EXPECT_EQ(CardModel::GetSpite("14_1"), ace);
    EXPECT_EQ(CardModel::LoadSprite("no_such_card"), nullptr);
    CardModel::AddSprite("no_such_card", nullptr);
    EXPECT_EQ(CardModel::dicSprite.count("no_such_card"), 1u);
    EXPECT_EQ(CardModel::GetSpite("no_such_card"), nullptr);
}

}  // namespace
