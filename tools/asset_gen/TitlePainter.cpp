#include "TitlePainter.h"
#include <cmath>
#include <utility>
#include "AssetFolder.h"
#include "CardPainter.h"
#include "Palette.h"
#include "SuitShape.h"
#include "Typesetter.h"

Canvas TitlePainter::Logo() {
    Canvas logo(600, 220);
    const Canvas ace = cards.Face(14, SuitShape::SPADES);
    const Canvas king = cards.Face(13, SuitShape::HEARTS);
    // Both cards turn about a point below them, like a hand of cards held in a fan; the ace lies on
    // top so its big spade shows whole.
    const Point grip{300, 250};
    const float scale = 0.8f;
    auto fanned = [&](float degrees) {
        const float rad = degrees * 3.14159265f / 180.0f;
        const float reach = 160;
        return Placement({grip.x + reach * std::sin(rad), grip.y - reach * std::cos(rad)}, scale, scale, degrees);
    };
    for (const auto& [card, degrees] : {std::pair{&king, -15.0f}, std::pair{&ace, 15.0f}}) {
        Canvas shadow(CardPainter::WIDTH, CardPainter::HEIGHT);
        shadow.Shadow(Sdf::RoundedRect(2, 2, CardPainter::WIDTH - 4, CardPainter::HEIGHT - 4, 11), 3,
                      Color::Black(0.5f));
        const Placement place = fanned(degrees);
        logo.Draw(shadow, Placement(place.at + Point{3, 4}, scale, scale, degrees));
        logo.Draw(*card, place);
    }
    const ColorRamp brightGold{{0.0f, Color::Hex(0xFFF3B8)}, {0.45f, Palette::GOLD}, {1.0f, Color::Hex(0xD98A1E)}};
    type.Draw(logo, "Pocket Hold'em", 74, true, {300, 176}, Paint::Vertical(148, 204, brightGold),
              {.outline = 5,
               .outlineColor = Color::Hex(0x2B1606),
               .maxWidth = 580,
               .shadow = Color::Black(0.45f),
               .shadowOffset = 4});
    return logo;
}

Canvas TitlePainter::Background() {
    Canvas bg(1280, 720);
    const Point middle{640, 330};
    bg.Fill(Sdf::RoundedRect(0, 0, 1280, 720, 0),
            Paint::Radial(
                middle, 820,
                ColorRamp{{0.0f, Color::Hex(0x1E5C47)}, {0.45f, Color::Hex(0x123A45)}, {1.0f, Color::Hex(0x080F20)}}));
    // A faint tiling of suits, turned alternately, as on the back of a card box.
    const float spacing = 106;
    int row = 0;
    for (float y = 20; y < 760; y += spacing * 0.75f, ++row) {
        int column = 0;
        for (float x = (row % 2) * spacing / 2 - 20; x < 1320; x += spacing, ++column) {
            const int suit = (row + column) % 4 + 1;
            const float turn = (row + column) % 2 ? 14.0f : -14.0f;
            bg.Fill(SuitShape::Make(suit, {x, y}, 34).Rotated({x, y}, turn), Color::White(0.045f));
        }
    }
    return bg;
}

void TitlePainter::PaintAll(AssetFolder& out) {
    out.Save("Sprites/UI/logo.png", Logo());
    out.Save("Sprites/UI/background.png", Background());
}
