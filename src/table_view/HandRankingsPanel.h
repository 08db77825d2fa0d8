#pragma once
#include <vector>
#include "dialogs/BaseDialog.h"

class CardView;
class Image;
class Text;

// The hand rankings the table opens from its corner: the ten kinds of hand, strongest first, each with
// an example in the game's own cards, and the kind the human holds now lit.
class HandRankingsPanel : public BaseDialog {
public:
    // One row per kind, strongest first (row 0 is the royal flush), with its category.
    struct Row {
        int category = 0;
        Image* back = nullptr;
        Text* name = nullptr;
        Text* yours = nullptr;
    };
    std::vector<Row> rows;
    // The example cards of every row; they take their pictures from the table's deck when shown.
    std::vector<CardView*> examples;

    // Opens the panel with `category` lit; 0 (no cards yet) lights nothing.
    void ShowFor(int category);
    // The lit kind, 0 when none is.
    int Highlighted() const { return highlighted_; }

private:
    void Highlight(int category);
    int highlighted_ = 0;
};
