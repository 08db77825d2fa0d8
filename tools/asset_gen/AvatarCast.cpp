#include "AvatarCast.h"
#include <string>
#include "AssetFolder.h"
#include "AvatarPainter.h"
#include "Palette.h"

namespace {
using Hair = FaceSpec::Hair;
using Outfit = FaceSpec::Outfit;

const Color LIGHT = Color::Hex(0xF6D3B8), FAIR = Color::Hex(0xFBE0CC), WARM = Color::Hex(0xEDC19C);
const Color TAN = Color::Hex(0xD9A47A), BROWN = Color::Hex(0xA8724D), DARK = Color::Hex(0x7A4E33);

const Color BLONDE = Color::Hex(0xF0C75E), BLACK = Color::Hex(0x2A2623), CHESTNUT = Color::Hex(0x6B3E26);
const Color GINGER = Color::Hex(0xC8642B), GREY = Color::Hex(0xB8B8BE), AUBURN = Color::Hex(0x8C3A26);
const Color MID_BROWN = Color::Hex(0x8B5A36);

FaceSpec Face(std::string name, Color background, Color skin, Color hair, Color outfit, Hair style, Outfit wear) {
    FaceSpec f;
    f.name = std::move(name);
    f.background = background;
    f.skin = skin;
    f.hair = hair;
    f.outfit = outfit;
    f.hairStyle = style;
    f.outfitStyle = wear;
    return f;
}
}  // namespace

std::vector<FaceSpec> AvatarCast::Bots() {
    std::vector<FaceSpec> bots;
    auto add = [&](FaceSpec f) -> FaceSpec& { return bots.emplace_back(std::move(f)); };
    {
        FaceSpec& f =
            add(Face("Anna", Color::Hex(0x26A69A), FAIR, BLONDE, Color::Hex(0xFF7F6E), Hair::Long, Outfit::Blouse));
        f.lashes = f.earrings = true;
        f.eyes = Color::Hex(0x3F7FBF);
    }
    {
        FaceSpec& f =
            add(Face("Boris", Color::Hex(0xF39C45), LIGHT, GREY, Color::Hex(0x2E4A7D), Hair::Bald, Outfit::Collar));
        f.beard = true;
    }
    {
        FaceSpec& f =
            add(Face("Carlos", Color::Hex(0xF4D35E), TAN, BLACK, Color::Hex(0xD64545), Hair::SidePart, Outfit::Tee));
        f.moustache = f.grin = true;
    }
    {
        FaceSpec& f =
            add(Face("Daisy", Color::Hex(0xF48FB1), FAIR, GINGER, Color::Hex(0x4CAF50), Hair::Bun, Outfit::Blouse));
        f.lashes = true;
        f.eyes = Color::Hex(0x4E8A3E);
    }
    {
        FaceSpec& f =
            add(Face("Elena", Color::Hex(0x8E6CC8), WARM, CHESTNUT, Color::Hex(0xF2F2F2), Hair::Long, Outfit::Blouse));
        f.lashes = f.earrings = true;
        f.lips = Color::Hex(0xC2185B);
    }
    {
        FaceSpec& f =
            add(Face("Felix", Color::Hex(0x4A90D9), LIGHT, GINGER, Color::Hex(0x43A047), Hair::Spiky, Outfit::Hoodie));
        f.glasses = f.grin = true;
    }
    {
        FaceSpec& f =
            add(Face("Grace", Color::Hex(0x7ED6B4), DARK, BLACK, Color::Hex(0xFFC53D), Hair::Curly, Outfit::Blouse));
        f.lashes = f.earrings = true;
        f.lips = Color::Hex(0x9C2F4A);
    }
    add(Face("Hiro", Color::Hex(0xEF6F6C), WARM, BLACK, Color::Hex(0x607D8B), Hair::Spiky, Outfit::Tee)).grin = true;
    {
        FaceSpec& f =
            add(Face("Ivan", Color::Hex(0x5C6BC0), FAIR, MID_BROWN, Color::Hex(0x8E2F3C), Hair::Buzz, Outfit::Collar));
        f.beard = true;
        f.eyes = Color::Hex(0x5B7FA6);
    }
    {
        FaceSpec& f =
            add(Face("Julia", Color::Hex(0x4FC3F7), TAN, CHESTNUT, Color::Hex(0x8E44AD), Hair::Ponytail, Outfit::Tee));
        f.lashes = f.grin = true;
    }
    {
        FaceSpec& f =
            add(Face("Kenji", Color::Hex(0x66BB6A), WARM, BLACK, Color::Hex(0xECEFF1), Hair::SidePart, Outfit::Collar));
        f.glasses = true;
    }
    add(Face("Lucas", Color::Hex(0xE0B341), BROWN, BLACK, Color::Hex(0x00897B), Hair::Curly, Outfit::Hoodie)).grin =
        true;
    {
        FaceSpec& f =
            add(Face("Mia", Color::Hex(0xB39DDB), LIGHT, BLACK, Color::Hex(0xE53935), Hair::Bob, Outfit::Blouse));
        f.lashes = true;
        f.lips = Color::Hex(0xD81B60);
    }
    {
        FaceSpec& f =
            add(Face("Nora", Color::Hex(0xFFAB91), DARK, GREY, Color::Hex(0x3F6FB5), Hair::Bun, Outfit::Blouse));
        f.glasses = f.earrings = f.lashes = true;
    }
    return bots;
}

std::vector<FaceSpec> AvatarCast::Players() {
    const Color navy = Color::Hex(0x22315A);
    std::vector<FaceSpec> players = {
        Face("0", navy, LIGHT, CHESTNUT, Color::Hex(0x1E88E5), Hair::Short, Outfit::Hoodie),
        Face("1", Color::Hex(0x2E7D5B), FAIR, BLONDE, Color::Hex(0xE91E63), Hair::Long, Outfit::Blouse),
        Face("2", Color::Hex(0x6A3D8F), BROWN, BLACK, Color::Hex(0xFFB300), Hair::Spiky, Outfit::Tee),
        Face("3", Color::Hex(0x8A2F3B), WARM, AUBURN, Color::Hex(0x26A69A), Hair::Bob, Outfit::Blouse),
        Face("4", Color::Hex(0x1F5F8B), TAN, BLACK, Color::Hex(0xF5F5F5), Hair::SidePart, Outfit::Collar),
        Face("5", Color::Hex(0x9C6B1E), DARK, BLACK, Color::Hex(0x7E57C2), Hair::Curly, Outfit::Blouse),
        Face("6", Color::Hex(0x37474F), LIGHT, GINGER, Color::Hex(0x43A047), Hair::Buzz, Outfit::Tee),
        Face("7", Color::Hex(0x00695C), FAIR, CHESTNUT, Color::Hex(0xFF7043), Hair::Ponytail, Outfit::Tee),
        Face("8", Color::Hex(0x4527A0), LIGHT, GREY, Color::Hex(0x455A64), Hair::Bald, Outfit::Collar),
        Face("9", Color::Hex(0xAD1457), WARM, BLACK, Color::Hex(0xFDD835), Hair::Bun, Outfit::Hoodie),
    };
    players[1].lashes = players[3].lashes = players[5].lashes = players[7].lashes = players[9].lashes = true;
    players[0].grin = players[2].grin = players[6].grin = true;
    players[4].glasses = players[8].glasses = true;
    players[8].beard = true;
    players[5].earrings = players[1].earrings = true;
    players[3].lips = Color::Hex(0xC2185B);
    return players;
}

std::vector<FaceSpec> AvatarCast::Dealers() {
    std::vector<FaceSpec> dealers = {
        Face("0", Color::Hex(0x1B5E3A), FAIR, BLONDE, Color::Hex(0x1C1C22), Hair::Long, Outfit::DealerVest),
        Face("1", Color::Hex(0x5B2A86), WARM, BLACK, Color::Hex(0x7B1E2B), Hair::Bun, Outfit::DealerVest),
        Face("2", Color::Hex(0x1F3C6E), LIGHT, CHESTNUT, Color::Hex(0x263238), Hair::SidePart, Outfit::DealerVest),
        Face("3", Color::Hex(0x8C2F39), FAIR, AUBURN, Color::Hex(0x0D3B2E), Hair::Bob, Outfit::DealerVest),
        Face("4", Color::Hex(0x3E2C5C), DARK, BLACK, Color::Hex(0x2A2F6B), Hair::Buzz, Outfit::DealerVest),
    };
    dealers[0].lashes = dealers[1].lashes = dealers[3].lashes = true;
    dealers[0].lips = Color::Hex(0xD32F2F);
    dealers[1].earrings = dealers[3].earrings = true;
    dealers[2].moustache = true;
    dealers[2].accent = Color::Hex(0x1B1B1B);
    dealers[3].accent = Palette::GOLD;
    dealers[4].grin = true;
    return dealers;
}

void AvatarCast::PaintAll(AssetFolder& out) {
    AvatarPainter painter;
    for (const FaceSpec& f : Bots())
        out.Save("Sprites/Avatars/" + f.name + ".png", painter.Portrait(f, 160, AvatarPainter::Frame::Bot));
    for (const FaceSpec& f : Players()) {
        out.Save("Sprites/PlayerAvatars/" + f.name + ".png", painter.Portrait(f, 160, AvatarPainter::Frame::Player));
    }
    for (const FaceSpec& f : Dealers())
        out.Save("Sprites/Dealers/" + f.name + ".png", painter.Portrait(f, 200, AvatarPainter::Frame::Dealer));
}
