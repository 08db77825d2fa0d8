#pragma once
#include <functional>
#include <vector>
#include "Point.h"

// The area a shape may touch, in pixels.
struct Box {
    float x0 = 0, y0 = 0, x1 = 0, y1 = 0;

    Box Grown(float d) const { return {x0 - d, y0 - d, x1 + d, y1 + d}; }
    Box Joined(const Box& o) const;
    Box Crossed(const Box& o) const;
};

// A shape as a signed distance in pixels: negative inside, positive outside. Coverage of a pixel is
// read off the distance at its centre, which gives anti-aliased edges without supersampling, and the
// same distance drives outlines, soft shadows and bevels.
class Sdf {
public:
    using Fn = std::function<float(Point)>;

    Sdf(Fn distance, Box bounds) : distance(std::move(distance)), bounds(bounds) {}

    float operator()(Point p) const { return distance(p); }
    float At(float x, float y) const { return distance({x, y}); }
    const Box& Bounds() const { return bounds; }

    static Sdf Circle(Point centre, float radius);
    static Sdf Ellipse(Point centre, float rx, float ry);
    static Sdf RoundedRect(float x, float y, float w, float h, float radius);
    // A thick line with round ends.
    static Sdf Capsule(Point a, Point b, float radius);
    static Sdf Polygon(std::vector<Point> corners);
    // A five-pointed star, one point at 12 o'clock: points `outer` from the centre, notches `inner`.
    static Sdf Star(Point centre, float outer, float inner);
    // A stroke of `width` along a circle from `fromDeg` to `toDeg` (clock degrees), round ends.
    static Sdf Arc(Point centre, float radius, float fromDeg, float toDeg, float width);
    static Sdf Ring(Point centre, float radius, float width);
    // A wedge from the centre between two clock angles (less than 180 degrees apart), unbounded outward.
    static Sdf Wedge(Point centre, float fromDeg, float toDeg, float reach);

    Sdf Union(const Sdf& other) const;
    // Union with a rounded fillet of size `k` where the shapes meet: blobby hair, clubs.
    Sdf SmoothUnion(const Sdf& other, float k) const;
    Sdf Minus(const Sdf& other) const;
    Sdf Intersect(const Sdf& other) const;
    Sdf Grown(float d) const;
    // A band of `width` centred on the edge.
    Sdf Outline(float width) const;
    Sdf Moved(float dx, float dy) const;
    Sdf Rotated(Point pivot, float degrees) const;
    Sdf Scaled(Point pivot, float sx, float sy) const;

private:
    Fn distance;
    Box bounds;
};
