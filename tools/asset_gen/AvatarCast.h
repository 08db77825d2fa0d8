#pragma once
#include <vector>
#include "FaceSpec.h"

class AssetFolder;

// Who appears in the game: the bots (each picture's file name is the bot's display name), the
// player's choice of pictures, and the dealers.
class AvatarCast {
public:
    static std::vector<FaceSpec> Bots();
    static std::vector<FaceSpec> Players();
    static std::vector<FaceSpec> Dealers();

    static void PaintAll(AssetFolder& out);
};
