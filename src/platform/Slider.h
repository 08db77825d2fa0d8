#pragma once
#include <functional>
#include "platform/Component.h"

class Node;

// A horizontal slider from 0 to 1 over the node's rectangle. Dragging sets the value; code can set it
// with or without telling onValueChanged.
class Slider : public Component {
public:
    std::function<void(float)> onValueChanged;
    // Widgets that follow the value: the fill is scaled across, the handle moved along the track.
    Node* fillNode = nullptr;
    Node* handleNode = nullptr;

    float Value() const { return value_; }
    void SetValue(float value);
    void SetValueWithoutNotify(float value);
    // Sets the value from a canvas point over the track, as a drag does.
    void DragTo(float canvasX);

    void Start() override;

private:
    void Apply(float value, bool notify);
    void Layout();

    float value_ = 0;
};
