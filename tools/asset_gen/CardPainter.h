#pragma once
#include <string>
#include "Canvas.h"

class AssetFolder;
class Typesetter;

// The 52 faces and the back, and the same faces again in four colours. Each face leads with a large rank
// and suit in its top-left corner, which stays readable when the table shows the card at half size.
class CardPainter {
public:
    static constexpr int WIDTH = 120, HEIGHT = 168;
    enum class Deck { TwoColor, FourColor };

    explicit CardPainter(Typesetter& type) : type(type) {}

    Canvas Face(int value, int suit, Deck deck = Deck::TwoColor);
    Canvas Back();
    void PaintAll(AssetFolder& out);

private:
    static std::string RankText(int value);
    void DrawBlank(Canvas& card);
    void DrawCourtFrame(Canvas& card, Color ink);
    void PaintFaces(AssetFolder& out, const std::string& folder, Deck deck);

    Typesetter& type;
};
