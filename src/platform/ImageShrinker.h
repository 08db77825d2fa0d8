#pragma once
#include "platform/Resources.h"

// Scales decoded pixels down to fit a box, keeping their proportions: a picture fetched at some large
// size but drawn small keeps only the pixels it can show.
class ImageShrinker {
public:
    // The image itself when it fits already (or the box is 0 either way); else the largest size that
    // fits, at least one pixel a side, each pixel the average of the pixels it covers. Colours are
    // averaged by their alpha, so transparent pixels lend no colour to an edge.
    static DecodedImage Fit(DecodedImage image, int maxWidth, int maxHeight);

private:
    static DecodedImage Shrink(const DecodedImage& image, int width, int height);
};
