#pragma once

// What the page's automated browser test may ask the running game: where a node is on the canvas and
// whether it shows, so the test taps the screen where a player would without copying the layouts.
// Exported to the page's JavaScript as pocket_holdem_node_position (see BrowserProbe.cpp).
class BrowserProbe {
public:
    struct Position {
        float shown;  // 1 when the node exists and shows, else 0
        float x;      // canvas units, origin at the centre, y up
        float y;
    };
    // Searches the current screen, then the nodes kept across screens: the path's first name at any
    // depth, the rest of it below that node ("RaisePanel/Slider/Handle").
    static const Position& NodePosition(const char* path);
};
