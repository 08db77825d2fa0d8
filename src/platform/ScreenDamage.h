#pragma once
#include <vector>
#include "platform/CanvasBox.h"

class BoundsRecorder;
class Node;

// The parts of the screen that changed since the last drawn frame. Nodes flag themselves when a
// property that shows changes; before a frame is drawn, every flagged node adds the box it covered when
// last drawn and the box it covers now, and a removed node adds the box it covered. The frame then
// redraws and presents only those boxes, merged so that none overlaps another: a pulsing button costs
// its own rectangle, not the whole 1280x720 picture.
class ScreenDamage {
public:
    // The next frame redraws everything: a new screen, a window uncovered or resized, a lost picture.
    void AddWholeScreen() { whole_ = true; }
    // A subtree leaves the screen: the boxes it covered are redrawn.
    void AddRemoved(const Node& node);
    // Adds the boxes of the flagged nodes under `root` (see above), measuring them anew with `recorder`,
    // and clears their flags; before a frame that redraws everything, measures every node.
    void Collect(Node& root, BoundsRecorder& recorder);

    // Whether the frame redraws everything: asked for, or the changed boxes cover most of the screen,
    // where one full redraw is cheaper than many pieces.
    bool WholeScreen() const;
    // The boxes to redraw, on whole canvas pixels, none overlapping another.
    const std::vector<CanvasBox>& Boxes() const { return boxes_; }
    void Clear();

private:
    void Add(const CanvasBox& box);
    void AddSubtree(const Node& node);

    std::vector<CanvasBox> boxes_;
    bool whole_ = false;
};
