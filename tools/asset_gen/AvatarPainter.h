#pragma once
#include "Canvas.h"
#include "FaceSpec.h"

// Round cartoon portraits for bots, the player and the dealers. Faces are laid out on a 160-pixel
// grid and scaled to the picture's size, so every portrait shares one set of proportions.
class AvatarPainter {
public:
    enum class Frame { Bot, Player, Dealer };

    Canvas Portrait(const FaceSpec& face, int size, Frame frame);

private:
    void Fill(const Sdf& shape, const Paint& paint);
    void Fill(const Sdf& shape, Color color) { Fill(shape, Paint::Solid(color)); }
    void Shade(const Sdf& shape, Color base, float top, float bottom);

    void DrawBackground(const FaceSpec& face);
    void DrawHairBehind(const FaceSpec& face);
    void DrawBody(const FaceSpec& face);
    void DrawHead(const FaceSpec& face);
    void DrawHairFront(const FaceSpec& face);
    void DrawEyes(const FaceSpec& face);
    void DrawMouth(const FaceSpec& face);
    void DrawExtras(const FaceSpec& face);
    void DrawOutfitDetails(const FaceSpec& face);
    void DrawVeeNeck(const FaceSpec& face);
    void DrawDealerVest(const FaceSpec& face);
    void DrawFrame(Frame frame);

    Canvas* canvas = nullptr;
    float scale = 1;
};
