#pragma once

class Node;
class UserProfilePanel;

// The layout of the profile dialog: the player's picture and name on the left, the pictures on offer
// on the right.
class ProfileLayout {
public:
    // The longest name the name field takes, in characters.
    static constexpr int MAX_NAME_CHARS = 16;

    // Adds the dialog, hidden, as the last child of `parent`.
    static UserProfilePanel* BuildProfilePanel(Node* parent);
};
