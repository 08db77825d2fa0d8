#pragma once
#include "platform/Component.h"
#include "platform/FadeGroup.h"
#include "platform/Node.h"
#include "platform/Renderer.h"

// The one rule for which nodes are drawn, and in which order: an active node that is not destroyed and
// not faded out of sight, its components first, then its children, later siblings on top. Drawing,
// measuring where nodes land, and redrawing part of the screen all walk the tree by it.
class DrawWalk {
public:
    // Calls visit(node, state) for every node drawn in the subtree, `alpha` being the fade of the
    // groups above `node`.
    template <class Visit>
    static void Each(Node& node, float alpha, Visit&& visit) {
        if (!node.ActiveInHierarchy() || node.IsDestroyed()) return;
        if (auto* group = node.GetComponent<FadeGroup>(); group && group->Enabled()) alpha *= group->Alpha();
        if (alpha <= FadeGroup::INVISIBLE) return;
        visit(node, DrawState{alpha});
        for (size_t i = 0; i < node.ChildCount(); ++i) Each(*node.Child(i), alpha, visit);
    }

    // The fade of the groups above a node (its own not included).
    static float AlphaAbove(const Node& node) {
        float alpha = 1;
        for (const Node* up = node.Parent(); up; up = up->Parent())
            if (auto* group = up->GetComponent<FadeGroup>(); group && group->Enabled()) alpha *= group->Alpha();
        return alpha;
    }

    // Every enabled component of the node draws itself.
    static void DrawComponents(Node& node, Renderer& renderer, const DrawState& state) {
        for (size_t i = 0; i < node.ComponentCount(); ++i) {
            Component* component = node.ComponentAt(i);
            if (component->Enabled()) component->Draw(renderer, state);
        }
    }
};
