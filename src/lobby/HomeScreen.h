#pragma once
#include <cstdint>

class Node;

// The layout of the lobby, "Home": the profile, balance and reward buttons, the Play button and the
// dialogs it opens.
class HomeScreen {
public:
    static constexpr const char* NAME = "Home";
    // The small blinds of the tables on offer, from the cheapest up.
    static constexpr int32_t STAKES[] = {10, 50, 200, 1000, 5000, 20000, 100000};
    static void Build(Node& root);
};
