#pragma once

class HandRankingsPanel;
class Node;

// The layout of the hand rankings: two columns of five kinds, strongest first down the left column,
// each kind's name over a line of five example cards.
class HandRankingsLayout {
public:
    // Adds the dialog, hidden, as the last child of `parent`.
    static HandRankingsPanel* Build(Node* parent);
};
