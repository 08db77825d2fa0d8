#pragma once
#include <string>
#include "Color.h"

// One cartoon portrait: everything that tells one face from another.
struct FaceSpec {
    enum class Hair { Short, SidePart, Spiky, Curly, Long, Bob, Bun, Ponytail, Bald, Buzz };
    enum class Outfit { Tee, Collar, Hoodie, Blouse, DealerVest };

    // Every field has a default, so a face's optional details can be named on their own: {.grin = true}.
    std::string name{};
    Color background{};
    Color skin{};
    Color hair{};
    Color outfit{};
    Hair hairStyle = Hair::Short;
    Outfit outfitStyle = Outfit::Tee;
    Color eyes = Color::Hex(0x3B2A1E);
    bool lashes = false;
    bool glasses = false;
    bool beard = false;
    bool moustache = false;
    bool earrings = false;
    bool grin = false;
    // Lip colour; alpha 0 keeps the plain smile line.
    Color lips = Color::Black(0);
    // The bow tie of a dealer's outfit.
    Color accent = Color::Hex(0xB71C1C);
};
