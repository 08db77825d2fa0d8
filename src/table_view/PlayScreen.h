#pragma once

class Node;

// The layout of the table, "Play": the felt with seven seat places around it (the human's at the
// bottom centre; at most six take part at once), the board, the pot, the dealer with the dealing desk
// under the portrait, the human's action panel, the corner buttons and the table's panels and dialogs.
class PlayScreen {
public:
    static constexpr const char* NAME = "Play";
    static void Build(Node& root);
};
