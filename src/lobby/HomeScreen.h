#pragma once

class Node;

// The layout of the lobby, "Home": the profile, balance and reward buttons, the Play button and the
// dialogs it opens.
class HomeScreen {
public:
    static constexpr const char* NAME = "Home";
    static void Build(Node& root);
};
