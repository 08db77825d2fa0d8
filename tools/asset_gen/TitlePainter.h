#pragma once
#include "Canvas.h"

class AssetFolder;
class CardPainter;
class Typesetter;

// The game's title art: the logo over two fanned cards, and the start-up and lobby background.
class TitlePainter {
public:
    TitlePainter(Typesetter& type, CardPainter& cards) : type(type), cards(cards) {}

    Canvas Logo();
    static Canvas Background();
    void PaintAll(AssetFolder& out);

private:
    Typesetter& type;
    CardPainter& cards;
};
