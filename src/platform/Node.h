#pragma once
#include <cstdint>
#include <memory>
#include <string>
#include <type_traits>
#include <utility>
#include <vector>
#include "platform/CanvasBox.h"
#include "platform/Vec2.h"
#include "platform/Vec3.h"

class Component;

// A named object of a screen: active flag, tag, local position, scale and rotation (degrees,
// counter-clockwise), a rectangle size, owned children and owned components. Canvas units are logical
// pixels of the 1280x720 canvas with the origin at its centre and y pointing up; a node's position is the
// centre of its rectangle.
class Node {
public:
    explicit Node(std::string name = "Node");
    ~Node();
    Node(const Node&) = delete;
    Node& operator=(const Node&) = delete;

    const std::string& Name() const { return name_; }
    void SetName(std::string name) { name_ = std::move(name); }
    const std::string& Tag() const { return tag_; }
    void SetTag(std::string tag) { tag_ = std::move(tag); }
    uint64_t Id() const { return id_; }
    // Expires when the node is deleted; schedulers hold it instead of the node.
    std::weak_ptr<void> AliveToken() const { return alive_; }

    // Hierarchy. Children are drawn in order, later ones on top.
    Node* Parent() const { return parent_; }
    Node* AddChild(std::unique_ptr<Node> child);
    Node* CreateChild(const std::string& name);
    // Moves this node (with its subtree) under another parent, keeping its local values.
    void SetParent(Node* newParent);
    size_t ChildCount() const { return children_.size(); }
    Node* Child(size_t index) const { return children_[index].get(); }
    // The first descendant with that name, searched depth-first; "a/b" follows a path of child names.
    Node* Find(const std::string& path) const;
    void FindWithTag(const std::string& tag, std::vector<Node*>& found) const;
    void SetAsLastSibling();
    // Removes the node at the end of the frame (at once when no engine runs): a button can destroy its
    // own panel safely.
    void Destroy();
    bool IsDestroyed() const { return destroyed_; }

    bool ActiveSelf() const { return activeSelf_; }
    bool ActiveInHierarchy() const { return activeInHierarchy_; }
    void SetActive(bool active);

    // Transform. World values combine the parents' transforms.
    Vec3 LocalPosition() const { return localPosition_; }
    void SetLocalPosition(Vec3 position);
    Vec3 LocalScale() const { return localScale_; }
    void SetLocalScale(Vec3 scale);
    void SetLocalScale(float uniform) { SetLocalScale(Vec3(uniform, uniform, uniform)); }
    float LocalRotation() const { return localRotation_; }
    void SetLocalRotation(float degrees);
    Vec2 Size() const { return size_; }
    void SetSize(Vec2 size);
    Vec3 Position() const;
    void SetPosition(Vec3 worldPosition);
    Vec2 WorldScale() const;
    float WorldRotation() const;
    Vec2 LocalToWorld(Vec2 local) const;
    Vec2 WorldToLocal(Vec2 world) const;
    // Whether a world point lies in the node's rectangle (rotation and scale included).
    bool ContainsWorldPoint(Vec2 world) const;

    template <class T, class... Args>
    T* AddComponent(Args&&... args) {
        static_assert(std::is_base_of_v<Component, T>);
        auto owned = std::make_unique<T>(std::forward<Args>(args)...);
        T* component = owned.get();
        Attach(std::move(owned));
        return component;
    }
    template <class T>
    T* GetComponent() const {
        for (auto& component : components_)
            if (auto* found = dynamic_cast<T*>(component.get())) return found;
        return nullptr;
    }
    size_t ComponentCount() const { return components_.size(); }
    Component* ComponentAt(size_t index) const { return components_[index].get(); }

    // Deletes the children marked by Destroy, in the whole subtree. Called by the engine at the end of
    // a frame.
    void SweepDestroyed();

    // For redrawing only what changed: whether a property that shows changed since the node was last
    // measured for drawing, and the box its own drawing covered then (empty when it was not drawn).
    bool ChangedSinceDrawn() const { return changed_; }
    void MarkChanged() { changed_ = true; }
    void ClearChanged() { changed_ = false; }
    const CanvasBox& DrawnBox() const { return drawnBox_; }
    void SetDrawnBox(const CanvasBox& box) { drawnBox_ = box; }

private:
    void Attach(std::unique_ptr<Component> component);
    void RefreshActiveInHierarchy();
    std::unique_ptr<Node> Detach(Node* child);

    std::string name_;
    std::string tag_;
    uint64_t id_;
    std::shared_ptr<char> alive_ = std::make_shared<char>(0);
    Node* parent_ = nullptr;
    std::vector<std::unique_ptr<Node>> children_;
    std::vector<std::unique_ptr<Component>> components_;
    bool activeSelf_ = true;
    bool activeInHierarchy_ = true;
    bool destroyed_ = false;
    bool changed_ = true;
    CanvasBox drawnBox_;
    Vec3 localPosition_;
    Vec3 localScale_ = Vec3::One();
    float localRotation_ = 0;
    Vec2 size_ = {100, 100};
};
