#include "TablePainter.h"
#include <algorithm>
#include "AssetFolder.h"
#include "Noise.h"
#include "Palette.h"
#include "SmoothStep.h"

namespace {
constexpr float LEFT = 8, TOP = 6, W = TablePainter::WIDTH - 16, H = TablePainter::HEIGHT - 20;
constexpr float RAIL = 44, TRIM = 7;

Sdf Stadium(float inset) {
    return Sdf::RoundedRect(LEFT + inset, TOP + inset, W - 2 * inset, H - 2 * inset, H / 2 - inset);
}
}  // namespace

Canvas TablePainter::Paint(const Style& style) {
    Canvas table(WIDTH, HEIGHT);
    const Noise grain(style.seed);
    const Sdf outer = Stadium(0);
    table.Shadow(outer.Moved(0, 7), 9, Color::Black(0.5f));
    // The rail: shaded across its width like a padded tube, lit from the top of the screen.
    table.Fill(outer, Paint::Custom([&](Point p) {
                   const float across = std::clamp(-outer(p) / RAIL, 0.0f, 1.0f);
                   const float light = 0.1f * (1 - p.y / HEIGHT) - 0.05f;
                   const Color c = style.rail.At(across);
                   return (light > 0 ? c.Lighter(light) : c.Darker(-light)).Lighter(0.03f * grain.At(p.x, p.y, 6, 2));
               }));
    const Sdf trim = Stadium(RAIL);
    table.Fill(trim, Paint::Custom([&](Point p) { return style.trim.At(std::clamp(-trim(p) / TRIM, 0.0f, 1.0f)); }));
    const Sdf felt = Stadium(RAIL + TRIM);
    const Point centre{WIDTH / 2.0f, TOP + H / 2};
    table.Fill(felt, Paint::Custom([&](Point p) {
                   const Point d = p - centre;
                   const float reach = std::min(1.0f, Point{d.x / (W / 2), d.y / (H / 2)}.Length());
                   Color c = Color::Lerp(style.feltCentre, style.feltEdge, reach * reach);
                   const float fibre = grain.At(p.x, p.y, 3, 2) * 0.035f + grain.At(p.x, p.y, 60, 2) * 0.03f;
                   c = fibre > 0 ? c.Lighter(fibre) : c.Darker(-fibre);
                   // The rail casts a soft shadow onto the felt's edge.
                   return c.Darker(0.45f * (1 - SmoothStep(0, 26, -felt(p))));
               }));
    // The betting line, printed faintly into the felt.
    table.Fill(Stadium(RAIL + TRIM + 44).Outline(3), style.feltCentre.Lighter(0.45f).WithAlpha(0.28f));
    table.Fill(trim.Outline(1.2f), Color::Black(0.35f));
    return table;
}

void TablePainter::PaintAll(AssetFolder& out) {
    const ColorRamp leather{{0.0f, Color::Hex(0x1E120B)},
                            {0.18f, Color::Hex(0x5A3A26)},
                            {0.45f, Color::Hex(0x3E2618)},
                            {1.0f, Color::Hex(0x1A0F09)}};
    const ColorRamp blackLeather{{0.0f, Color::Hex(0x0E0E12)},
                                 {0.18f, Color::Hex(0x3C3A46)},
                                 {0.45f, Color::Hex(0x24232B)},
                                 {1.0f, Color::Hex(0x0C0C10)}};
    const ColorRamp goldRail{{0.0f, Color::Hex(0x6E4A12)},
                             {0.2f, Palette::GOLD_LIGHT},
                             {0.5f, Palette::GOLD},
                             {0.8f, Palette::GOLD_DARK},
                             {1.0f, Color::Hex(0x5C3B0C)}};
    const ColorRamp wood{{0.0f, Color::Hex(0x6B3F1D)}, {0.5f, Color::Hex(0xB07A44)}, {1.0f, Color::Hex(0x5A3315)}};
    const ColorRamp goldTrim{{0.0f, Palette::GOLD_DARK}, {0.5f, Palette::GOLD_LIGHT}, {1.0f, Palette::GOLD_DARK}};
    const ColorRamp darkTrim{{0.0f, Color::Hex(0x2A0C22)}, {0.5f, Color::Hex(0x5A1F4A)}, {1.0f, Color::Hex(0x1E0818)}};
    const Style styles[] = {
        {"table10.png", Color::Hex(0x2E9C5C), Color::Hex(0x0F4A2A), leather, wood, 11},
        {"table100.png", Color::Hex(0x2F7FCB), Color::Hex(0x0F3466), blackLeather, goldTrim, 12},
        {"table1000.png", Color::Hex(0x9A2F74), Color::Hex(0x3F0E35), goldRail, darkTrim, 13},
    };
    for (const Style& style : styles) out.Save("Sprites/Tables/" + style.file, Paint(style));
}
