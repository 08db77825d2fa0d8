#include "WheelPainter.h"
#include "AssetFolder.h"
#include "Palette.h"
#include "Typesetter.h"

namespace {
constexpr float STEP = 360.0f / WheelValues::SECTORS;

int SectorAt(Point centre, Point p) {
    return static_cast<int>(((p - centre).ClockDegrees() + STEP / 2) / STEP) % WheelValues::SECTORS;
}
}  // namespace

std::string WheelPainter::CoinLabel(int64_t coins) {
    if (coins < 1000) return std::to_string(coins);
    const int64_t tenths = coins / 100;
    std::string text = std::to_string(tenths / 10);
    if (tenths % 10) text += "." + std::to_string(tenths % 10);
    return text + "K";
}

Canvas WheelPainter::Wheel(const Look& look) {
    Canvas c(look.size, look.size);
    const float k = look.size / 520.0f;
    const Point centre{look.size / 2.0f, look.size / 2.0f};
    const float rim = look.size / 2.0f - 4 * k;
    const float face = rim - 30 * k;
    c.Shadow(Sdf::Circle(centre + Point{0, 4 * k}, rim), 5 * k, Color::Black(0.5f));
    c.Fill(Sdf::Circle(centre, rim), Paint::Vertical(centre.y - rim, centre.y + rim, Palette::Gold()));
    c.Fill(Sdf::Circle(centre, rim - 7 * k),
           Paint::Radial(centre, rim, ColorRamp(Color::Hex(0x5A1020), Color::Hex(0x2A0610))));
    // Lamps around the rim, alternating warm white and gold.
    for (int i = 0; i < 2 * WheelValues::SECTORS; ++i) {
        const Point lamp = Point::OnCircle(centre, rim - 16 * k, i * STEP / 2);
        c.Fill(Sdf::Circle(lamp, 8 * k),
               Paint::Radial(lamp, 8 * k, ColorRamp(Color::Hex(0xFFF6C8, 0.6f), Color::Hex(0xFFD54F, 0))));
        c.Fill(Sdf::Circle(lamp, 4 * k), i % 2 ? Palette::GOLD_LIGHT : Color::Hex(0xFFFDF0));
    }
    const Sdf disc = Sdf::Circle(centre, face);
    c.Fill(disc, Paint::Custom([&](Point p) {
               const int sector = SectorAt(centre, p);
               const Color base = sector == look.featured ? Palette::GOLD : (sector % 2 ? look.odd : look.even);
               // Lighter towards the hub, as if lit from the middle.
               const float out = (p - centre).Length() / face;
               return base.Lighter(0.22f * (1 - out)).Darker(0.1f * out);
           }));
    for (int i = 0; i < WheelValues::SECTORS; ++i) {
        const float edge = i * STEP + STEP / 2;
        c.Fill(Sdf::Capsule(centre, Point::OnCircle(centre, face, edge), 2.2f * k),
               Paint::Vertical(0, look.size, Palette::Gold()));
        c.Fill(Sdf::Circle(Point::OnCircle(centre, face - 9 * k, edge), 4 * k), Palette::GOLD_LIGHT);
    }
    c.Fill(Sdf::Ring(centre, face, 6 * k), Paint::Vertical(0, look.size, Palette::Gold()));
    for (int i = 0; i < WheelValues::SECTORS; ++i) {
        const bool featured = i == look.featured;
        const Point at = Point::OnCircle(centre, face * 0.68f, i * STEP);
        type.Draw(c, look.labels[i], look.labelSize, true, at,
                  Paint::Solid(featured ? Color::Hex(0x8A1020) : Color::White()),
                  {.outline = featured ? 0 : std::max(1, static_cast<int>(3 * k)),
                   .outlineColor = Color::Hex(0x1A0A10, 0.85f),
                   .maxWidth = face * 0.62f,
                   .degrees = i * STEP});
    }
    c.Fill(Sdf::Circle(centre, 34 * k), Paint::Vertical(centre.y - 34 * k, centre.y + 34 * k, Palette::Gold()));
    return c;
}

Canvas WheelPainter::Pointer() {
    Canvas c(60, 80);
    const Sdf shape = Sdf::Circle({30, 27}, 23).SmoothUnion(Sdf::Polygon({{11, 38}, {49, 38}, {30, 76}}), 6);
    c.Shadow(shape.Moved(0, 2), 2.5f, Color::Black(0.45f));
    c.Fill(shape, Paint::Linear(
                      {8, 0}, {52, 0},
                      ColorRamp{{0.0f, Palette::GOLD_DARK}, {0.4f, Palette::GOLD_LIGHT}, {1.0f, Palette::GOLD_DARK}}));
    c.Fill(shape.Grown(-0.75f).Outline(1.5f), Color::Hex(0x6E4A12));
    c.Fill(Sdf::Circle({30, 27}, 11),
           Paint::Radial({27, 24}, 14, ColorRamp(Color::Hex(0xFF6A6A), Color::Hex(0x9E0F1E))));
    c.Fill(Sdf::Circle({26.5f, 23.5f}, 3.5f), Color::White(0.7f));
    return c;
}

Canvas WheelPainter::Hub() {
    Canvas c(100, 100);
    const Point centre{50, 50};
    c.Shadow(Sdf::Circle({50, 53}, 45), 4, Color::Black(0.45f));
    c.Fill(Sdf::Circle(centre, 46), Paint::Vertical(4, 96, Palette::Gold()));
    c.Fill(Sdf::Ring(centre, 36, 3), Palette::GOLD_DARK);
    c.Fill(Sdf::Circle(centre, 33), Paint::Radial({44, 42}, 40, ColorRamp(Color::Hex(0xD3343F), Color::Hex(0x6E0B16))));
    c.Fill(Sdf::Star(centre, 20, 8.5f).Grown(1), Paint::Vertical(30, 70, Palette::Gold()));
    c.Fill(Sdf::Ellipse({40, 28}, 14, 6).Rotated({40, 28}, -30), Color::White(0.25f));
    return c;
}

void WheelPainter::PaintAll(AssetFolder& out) {
    Look coins{520, {}, Color::Hex(0xC62833), Color::Hex(0x1D2F7A), 0, 40};
    for (int64_t v : WheelValues::COINS) coins.labels.push_back(CoinLabel(v));
    Look factors{360, {}, Color::Hex(0x7B2FBF), Color::Hex(0x138A72), 2, 34};
    for (int64_t v : WheelValues::MULTIPLIERS) factors.labels.push_back("x" + std::to_string(v));
    out.Save("Sprites/Wheel/coin_wheel.png", Wheel(coins));
    out.Save("Sprites/Wheel/multiplier_wheel.png", Wheel(factors));
    out.Save("Sprites/Wheel/pointer.png", Pointer());
    out.Save("Sprites/Wheel/center.png", Hub());
}
