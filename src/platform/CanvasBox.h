#pragma once
#include <algorithm>

// An upright box on the canvas (origin at the centre, y up): the part of the screen a node drew, and
// the parts a frame redraws. An empty box covers nothing.
struct CanvasBox {
    float minX = 0;
    float minY = 0;
    float maxX = 0;
    float maxY = 0;

    bool Empty() const { return maxX <= minX || maxY <= minY; }
    float Area() const { return Empty() ? 0 : (maxX - minX) * (maxY - minY); }
    bool Intersects(const CanvasBox& other) const {
        return !Empty() && !other.Empty() && minX < other.maxX && other.minX < maxX && minY < other.maxY &&
               other.minY < maxY;
    }
    // The smallest box holding both; an empty box adds nothing.
    CanvasBox United(const CanvasBox& other) const {
        if (Empty()) return other;
        if (other.Empty()) return *this;
        return {std::min(minX, other.minX), std::min(minY, other.minY), std::max(maxX, other.maxX),
                std::max(maxY, other.maxY)};
    }
    bool operator==(const CanvasBox&) const = default;
};
