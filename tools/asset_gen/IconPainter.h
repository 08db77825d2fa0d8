#pragma once
#include "Canvas.h"

class AssetFolder;
class Typesetter;

// The 64x64 icons. Line icons are white with a soft shadow so they read on felt, panels and
// translucent round buttons alike; the gift, wheel, coin and star are coloured.
class IconPainter {
public:
    static constexpr int SIZE = 64;

    explicit IconPainter(Typesetter& type) : type(type) {}
    void PaintAll(AssetFolder& out);

private:
    static Canvas White(const Sdf& shape);
    static Sdf Speaker();
    static Sdf Note();
    static Sdf Gear();
    static Sdf Hands();
    static Sdf Clock();
    static Sdf Bars();
    Canvas Rules();
    static Canvas Gift();
    static Canvas Spin();
    Canvas Coin();
    static Canvas GoldStar();

    Typesetter& type;
};
