#pragma once
#include <string>
#include "Canvas.h"
#include "ColorRamp.h"

class AssetFolder;

// The three felts, one per stake band: an oval table seen from above, transparent around it.
class TablePainter {
public:
    static constexpr int WIDTH = 1160, HEIGHT = 560;

    struct Style {
        std::string file;
        Color feltCentre, feltEdge;
        // Across the rail from its outer edge to the felt: the shading of a padded, rounded rail.
        ColorRamp rail;
        ColorRamp trim;
        uint32_t seed;
    };

    Canvas Paint(const Style& style);
    void PaintAll(AssetFolder& out);
};
