#include "platform/ScreenDamage.h"
#include <cmath>
#include "platform/BoundsRecorder.h"
#include "platform/DrawWalk.h"
#include "platform/Engine.h"
#include "platform/Node.h"

namespace {
constexpr CanvasBox CANVAS{-Engine::CANVAS_WIDTH / 2, -Engine::CANVAS_HEIGHT / 2, Engine::CANVAS_WIDTH / 2,
                           Engine::CANVAS_HEIGHT / 2};
// Past this share of the canvas, or this many separate pieces, one full redraw is the cheaper frame.
constexpr float WHOLE_SCREEN_SHARE = 0.6f;
constexpr size_t MAX_BOXES = 24;

// Clipped to the canvas and grown to whole pixels, so that clearing, clipping and presenting agree.
CanvasBox OnPixels(const CanvasBox& box) {
    return {std::floor(std::max(box.minX, CANVAS.minX)), std::floor(std::max(box.minY, CANVAS.minY)),
            std::ceil(std::min(box.maxX, CANVAS.maxX)), std::ceil(std::min(box.maxY, CANVAS.maxY))};
}

void ForgetBoxes(Node& node) {
    node.SetDrawnBox({});
    node.ClearChanged();
    for (size_t i = 0; i < node.ChildCount(); ++i) ForgetBoxes(*node.Child(i));
}

// Every node of the subtree gets the box it covers when drawn now; nodes not drawn cover nothing.
void Measure(Node& node, BoundsRecorder& recorder) {
    ForgetBoxes(node);
    if (!node.ActiveInHierarchy()) return;
    DrawWalk::Each(node, DrawWalk::AlphaAbove(node), [&](Node& drawn, const DrawState& state) {
        recorder.Reset();
        DrawWalk::DrawComponents(drawn, recorder, state);
        drawn.SetDrawnBox(recorder.Box());
    });
}
}  // namespace

void ScreenDamage::Add(const CanvasBox& added) {
    CanvasBox box = OnPixels(added);
    if (box.Empty()) return;
    // Whatever overlaps joins the new box, until it overlaps nothing: a piece of the screen is then
    // redrawn once, and a node that changed lies wholly inside one box, never cut by a clip.
    for (size_t i = 0; i < boxes_.size();) {
        if (boxes_[i].Intersects(box)) {
            box = box.United(boxes_[i]);
            boxes_.erase(boxes_.begin() + long(i));
            i = 0;
        } else {
            ++i;
        }
    }
    boxes_.push_back(box);
}

void ScreenDamage::AddSubtree(const Node& node) {
    Add(node.DrawnBox());
    for (size_t i = 0; i < node.ChildCount(); ++i) AddSubtree(*node.Child(i));
}

void ScreenDamage::AddRemoved(const Node& node) {
    if (!whole_) AddSubtree(node);
}

void ScreenDamage::Collect(Node& root, BoundsRecorder& recorder) {
    if (whole_) return Measure(root, recorder);
    if (!root.ChangedSinceDrawn()) {
        for (size_t i = 0; i < root.ChildCount(); ++i) Collect(*root.Child(i), recorder);
        return;
    }
    AddSubtree(root);
    Measure(root, recorder);
    AddSubtree(root);
}

bool ScreenDamage::WholeScreen() const {
    if (whole_ || boxes_.size() > MAX_BOXES) return true;
    float area = 0;
    for (const CanvasBox& box : boxes_) area += box.Area();
    return area > WHOLE_SCREEN_SHARE * CANVAS.Area();
}

void ScreenDamage::Clear() {
    boxes_.clear();
    whole_ = false;
}
