#pragma once
#include "Canvas.h"

class AssetFolder;

// Casino chips: one flat chip seen from above, and a small stack seen at an angle.
class ChipPainter {
public:
    static constexpr int SIZE = 64;

    // A chip face `diameter` pixels wide on a canvas of the same size.
    static Canvas Face(Color base, int diameter);
    static Canvas Stack();
    static void PaintAll(AssetFolder& out);
};
