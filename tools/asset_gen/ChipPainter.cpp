#include "ChipPainter.h"
#include <cmath>
#include "AssetFolder.h"

namespace {
const Color RED = Color::Hex(0xD8322E);
const Color EDGE_WHITE = Color::Hex(0xF7F4EE);
constexpr int MARKS = 6;
constexpr float MARK_HALF_DEGREES = 11;
}  // namespace

Canvas ChipPainter::Face(Color base, int diameter) {
    Canvas chip(diameter, diameter);
    const float r = diameter / 2.0f - 0.5f;
    const Point c{diameter / 2.0f, diameter / 2.0f};
    const Sdf disc = Sdf::Circle(c, r);
    chip.Fill(disc, Paint::Radial({c.x - r * 0.3f, c.y - r * 0.3f}, r * 1.7f,
                                  ColorRamp(base.Lighter(0.15f), base.Darker(0.3f))));
    const Sdf band = disc.Minus(Sdf::Circle(c, r * 0.74f));
    for (int i = 0; i < MARKS; ++i) {
        const float at = i * 360.0f / MARKS;
        chip.Fill(band.Intersect(Sdf::Wedge(c, at - MARK_HALF_DEGREES, at + MARK_HALF_DEGREES, r)), EDGE_WHITE);
    }
    chip.Fill(Sdf::Ring(c, r * 0.68f, std::max(1.2f, r * 0.05f)), EDGE_WHITE.WithAlpha(0.85f));
    chip.Fill(Sdf::Circle(c, r * 0.6f),
              Paint::Radial({c.x, c.y - r * 0.3f}, r * 0.9f, ColorRamp(base.Lighter(0.08f), base.Darker(0.15f))));
    chip.Fill(disc.Grown(-0.5f).Outline(1.0f), base.Darker(0.45f));
    // Soft gloss from the top left.
    chip.Fill(Sdf::Ellipse({c.x - r * 0.25f, c.y - r * 0.45f}, r * 0.55f, r * 0.3f)
                  .Rotated({c.x - r * 0.25f, c.y - r * 0.45f}, -25),
              Color::White(0.14f));
    return chip;
}

Canvas ChipPainter::Stack() {
    Canvas stack(SIZE, SIZE);
    const float rx = 26, ry = 11, thick = 8;
    const Color colours[] = {Color::Hex(0x2F6FD0), Color::Hex(0x2E9E55), RED};
    const float shifts[] = {-1.5f, 2.0f, 0.0f};
    stack.Shadow(Sdf::Ellipse({32, 52}, rx + 1, ry), 3, Color::Black(0.35f));
    for (int i = 0; i < 3; ++i) {
        const Point top{32 + shifts[i], 42.0f - i * thick};
        const Color base = colours[i];
        const Sdf side =
            Sdf::Ellipse({top.x, top.y + thick}, rx, ry).Union(Sdf::RoundedRect(top.x - rx, top.y, 2 * rx, thick, 0));
        stack.Fill(
            side,
            Paint::Linear({top.x - rx, 0}, {top.x + rx, 0},
                          ColorRamp{{0.0f, base.Darker(0.45f)}, {0.4f, base.Darker(0.1f)}, {1.0f, base.Darker(0.5f)}}));
        // The edge marks seen on the chip's near side, narrowing as they turn away.
        for (int m = 0; m < MARKS; ++m) {
            const float a = (m * 360.0f / MARKS + 30) * 3.14159265f / 180.0f;
            if (std::cos(a) < 0.15f) continue;
            const float x = top.x + rx * std::sin(a);
            const float half = 4.0f * std::cos(a);
            const float rimY = top.y + ry * std::cos(a);
            stack.Fill(Sdf::RoundedRect(x - half, rimY, 2 * half, thick, 1).Intersect(side),
                       EDGE_WHITE.WithAlpha(0.9f));
        }
        const Canvas face = Face(base, 2 * static_cast<int>(rx));
        stack.Draw(face, Placement(top, 1, ry / rx));
    }
    return stack;
}

void ChipPainter::PaintAll(AssetFolder& out) {
    out.Save("Sprites/Chips/chip.png", Face(RED, SIZE));
    out.Save("Sprites/Chips/stack.png", Stack());
}
