#pragma once
#include <cstdint>
#include <vector>
#include "platform/Component.h"

class IMoney;
class Node;
class Text;

// The pot's total on the table, and the collection of the street bets into it at the end of a street.
class PotView : public Component {
public:
    static constexpr const char* MONEY_TAG = "Player Money";
    static constexpr float HIDE_CHIPS_SECONDS = 1.5f;

    Text* potText = nullptr;
    // The stacks of the seats shown when the current hand started.
    std::vector<IMoney*> listIMoney;
    std::vector<Node*> moneyObjs;

    void StartGame();
    void SetPot(int64_t m);
    void GetAllBets();
};
