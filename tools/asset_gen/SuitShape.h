#pragma once
#include "Color.h"
#include "Sdf.h"

// The four suits as vector shapes, so they stay crisp at any size. Suit numbers are the game's:
// 1 clubs, 2 diamonds, 3 hearts, 4 spades.
class SuitShape {
public:
    static constexpr int CLUBS = 1, DIAMONDS = 2, HEARTS = 3, SPADES = 4;

    // A suit `height` pixels tall, centred on `centre`.
    static Sdf Make(int suit, Point centre, float height);
    static Color InkOf(int suit);
    // The four-colour deck's inks: spades black, hearts red, diamonds blue, clubs green, so that a flush
    // draw or two suits of one colour never need a second look.
    static Color FourColorInkOf(int suit);
    static bool IsRed(int suit) { return suit == DIAMONDS || suit == HEARTS; }

private:
    static Sdf Heart(Point c, float h);
    static Sdf Spade(Point c, float h);
    static Sdf Club(Point c, float h);
    static Sdf Diamond(Point c, float h);
};
