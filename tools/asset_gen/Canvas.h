#pragma once
#include <string>
#include <vector>
#include "Paint.h"
#include "Sdf.h"

// Where and how one canvas is drawn onto another: the source's pivot lands on `at`, scaled and then
// turned clockwise by `degrees`.
struct Placement {
    Placement(Point at, float scaleX = 1, float scaleY = 1, float degrees = 0)
        : at(at), scaleX(scaleX), scaleY(scaleY), degrees(degrees) {}
    Placement& PivotAt(Point p) {
        pivot = p;
        pivotSet = true;
        return *this;
    }

    Point at;
    float scaleX, scaleY;
    float degrees;
    // In source pixels; by default the middle of the source.
    bool pivotSet = false;
    Point pivot;
};

// An RGBA picture being drawn. Pixels are kept premultiplied in floats so layers blend and resample
// without dark fringes; they become 8-bit straight alpha only when saved.
class Canvas {
public:
    Canvas(int width, int height);

    int Width() const { return width; }
    int Height() const { return height; }

    void Fill(const Sdf& shape, const Paint& paint, float opacity = 1.0f);
    void Fill(const Sdf& shape, Color color) { Fill(shape, Paint::Solid(color), 1.0f); }
    // A soft shadow: full strength `blur` pixels inside the shape's edge, gone `blur` pixels outside.
    void Shadow(const Sdf& shape, float blur, Color color);
    // Draws `source` resampled (bilinear); with a paint, the source only lends its alpha as a mask.
    void Draw(const Canvas& source, const Placement& placement, float opacity = 1.0f);
    void DrawMask(const Canvas& mask, const Placement& placement, const Paint& paint);
    // Keeps only what lies inside `shape`: round portraits are cut out this way.
    void ClipTo(const Sdf& shape);
    // Replaces one pixel, for pictures that come from elsewhere (rendered glyphs).
    void Put(int x, int y, Color straight);

    // The smallest box holding every pixel with alpha, in pixels; empty canvases give the whole canvas.
    Box InkBounds() const;
    bool SavePng(const std::string& path) const;

private:
    void Blend(int x, int y, Color straight, float coverage);
    void Sample(float x, float y, float out[4]) const;
    void Composite(const Canvas& source, const Placement& placement, const Paint* tint, float opacity);

    int width, height;
    std::vector<float> pixels;
};
