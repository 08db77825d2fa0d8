#pragma once
#include <algorithm>
#include <cstdint>

// A straight (not premultiplied) RGBA colour, each channel 0..1.
struct Color {
    float r = 0, g = 0, b = 0, a = 0;

    static constexpr Color Hex(uint32_t rgb, float alpha = 1.0f) {
        return {((rgb >> 16) & 0xFF) / 255.0f, ((rgb >> 8) & 0xFF) / 255.0f, (rgb & 0xFF) / 255.0f, alpha};
    }
    static constexpr Color White(float alpha = 1.0f) { return {1, 1, 1, alpha}; }
    static constexpr Color Black(float alpha = 1.0f) { return {0, 0, 0, alpha}; }

    static Color Lerp(const Color& x, const Color& y, float t) {
        t = std::clamp(t, 0.0f, 1.0f);
        return {x.r + (y.r - x.r) * t, x.g + (y.g - x.g) * t, x.b + (y.b - x.b) * t, x.a + (y.a - x.a) * t};
    }
    Color WithAlpha(float alpha) const { return {r, g, b, alpha}; }
    // Towards black (amount > 0) keeping the alpha; used for the shaded side of a shape.
    Color Darker(float amount) const { return Lerp(*this, Black(a), amount); }
    Color Lighter(float amount) const { return Lerp(*this, White(a), amount); }
};
