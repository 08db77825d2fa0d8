#pragma once
#include <functional>
#include "platform/Component.h"
#include "platform/Vec3.h"

class Node;

// A card back flying from the dealer's spot to where a card will lie.
class FlyingCard : public Component {
public:
    // A new card back like this one (same picture and size) under `parent`, at its origin.
    FlyingCard* CopyTo(Node* parent) const;
    // Grows from nothing at the parent's origin while it flies to the world position `_pos`.
    void SetPos(Vec3 _pos, float scale, float time, std::function<void()> callback = nullptr);
};
