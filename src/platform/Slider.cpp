#include "platform/Slider.h"
#include <algorithm>
#include "platform/Node.h"

void Slider::SetValue(float value) { Apply(value, true); }

void Slider::SetValueWithoutNotify(float value) { Apply(value, false); }

void Slider::DragTo(float canvasX) {
    Node* node = GetNode();
    const float width = node->Size().x * node->WorldScale().x;
    if (width <= 0) return;
    const float left = node->Position().x - width / 2;
    SetValue((canvasX - left) / width);
}

void Slider::Start() { Layout(); }

void Slider::Apply(float value, bool notify) {
    value = std::clamp(value, 0.0f, 1.0f);
    const bool changed = value != value_;
    value_ = value;
    Layout();
    if (changed && notify && onValueChanged) onValueChanged(value_);
}

void Slider::Layout() {
    const float width = GetNode()->Size().x;
    if (fillNode) {
        // The fill is anchored at the track's left end and grows to the right.
        fillNode->SetSize({width * value_, fillNode->Size().y});
        fillNode->SetLocalPosition({-width / 2 + width * value_ / 2, 0, 0});
    }
    if (handleNode) handleNode->SetLocalPosition({-width / 2 + width * value_, 0, 0});
}
