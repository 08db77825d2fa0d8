#pragma once
#include <functional>
#include "Color.h"
#include "ColorRamp.h"
#include "Point.h"

// What colour a shape is filled with at each pixel: flat, a gradient, or any function of the position.
class Paint {
public:
    using Fn = std::function<Color(Point)>;

    static Paint Solid(Color c);
    // Along the line from `from` to `to`; before and after it the end colours continue.
    static Paint Linear(Point from, Point to, ColorRamp ramp);
    static Paint Vertical(float y0, float y1, ColorRamp ramp);
    static Paint Radial(Point centre, float radius, ColorRamp ramp);
    static Paint Custom(Fn fn);

    Color At(Point p) const { return fn(p); }

private:
    explicit Paint(Fn fn) : fn(std::move(fn)) {}
    Fn fn;
};
