#include "platform/Node.h"
#include <algorithm>
#include <cmath>
#include <numbers>
#include "platform/Component.h"
#include "platform/Engine.h"

namespace {
uint64_t NextNodeId() {
    static uint64_t next = 0;
    return ++next;
}

Vec2 Rotate(Vec2 v, float degrees) {
    if (degrees == 0) return v;
    const float radians = degrees * std::numbers::pi_v<float> / 180.0f;
    const float c = std::cos(radians), s = std::sin(radians);
    return {v.x * c - v.y * s, v.x * s + v.y * c};
}
}  // namespace

Node::Node(std::string name) : name_(std::move(name)), id_(NextNodeId()) {}

Node::~Node() {
    // Children go first, each detached before it is deleted, so none of them calls back into a parent
    // that is half destroyed.
    while (!children_.empty()) {
        std::unique_ptr<Node> child = std::move(children_.back());
        children_.pop_back();
        child->parent_ = nullptr;
    }
    for (auto& component : components_) component->OnDestroy();
    components_.clear();
}

Node* Node::AddChild(std::unique_ptr<Node> child) {
    Node* raw = child.get();
    raw->parent_ = this;
    children_.push_back(std::move(child));
    raw->RefreshActiveInHierarchy();
    Engine::MarkChanged(raw);
    return raw;
}

Node* Node::CreateChild(const std::string& name) { return AddChild(std::make_unique<Node>(name)); }

std::unique_ptr<Node> Node::Detach(Node* child) {
    auto it = std::find_if(children_.begin(), children_.end(), [&](auto& c) { return c.get() == child; });
    if (it == children_.end()) return nullptr;
    std::unique_ptr<Node> owned = std::move(*it);
    children_.erase(it);
    owned->parent_ = nullptr;
    return owned;
}

void Node::SetParent(Node* newParent) {
    if (!parent_ || !newParent || newParent == parent_) return;
    newParent->AddChild(parent_->Detach(this));
}

Node* Node::Find(const std::string& path) const {
    const auto slash = path.find('/');
    const std::string first = path.substr(0, slash);
    for (auto& child : children_) {
        if (child->destroyed_) continue;
        if (child->name_ == first) {
            if (slash == std::string::npos) return child.get();
            if (Node* found = child->Find(path.substr(slash + 1))) return found;
        }
    }
    if (slash != std::string::npos) return nullptr;
    for (auto& child : children_)
        if (Node* found = child->destroyed_ ? nullptr : child->Find(path)) return found;
    return nullptr;
}

void Node::FindWithTag(const std::string& tag, std::vector<Node*>& found) const {
    for (auto& child : children_) {
        if (child->destroyed_) continue;
        if (child->tag_ == tag) found.push_back(child.get());
        child->FindWithTag(tag, found);
    }
}

void Node::SetAsLastSibling() {
    if (!parent_) return;
    auto& siblings = parent_->children_;
    auto it = std::find_if(siblings.begin(), siblings.end(), [&](auto& c) { return c.get() == this; });
    std::rotate(it, it + 1, siblings.end());
    Engine::MarkChanged(this);
}

void Node::Destroy() {
    if (destroyed_) return;
    SetActive(false);
    destroyed_ = true;
    if (Engine::Current()) Engine::RequestSweep();
    else if (parent_) parent_->SweepDestroyed();
}

void Node::SweepDestroyed() {
    for (size_t i = 0; i < children_.size();) {
        if (children_[i]->destroyed_) {
            std::unique_ptr<Node> dead = std::move(children_[i]);
            children_.erase(children_.begin() + static_cast<long>(i));
            dead->parent_ = nullptr;
            Engine::MarkRemoved(*dead);
        } else {
            children_[i++]->SweepDestroyed();
        }
    }
}

void Node::SetActive(bool active) {
    if (activeSelf_ == active) return;
    activeSelf_ = active;
    RefreshActiveInHierarchy();
    Engine::MarkChanged(this);
}

void Node::RefreshActiveInHierarchy() {
    const bool now = activeSelf_ && !destroyed_ && (!parent_ || parent_->activeInHierarchy_);
    if (now == activeInHierarchy_) {
        // A node added under a parent keeps its own activity; its components still need their Awake.
        if (now)
            for (size_t i = 0; i < components_.size(); ++i) components_[i]->BecameActive();
        return;
    }
    activeInHierarchy_ = now;
    for (size_t i = 0; i < components_.size(); ++i) {
        if (now) components_[i]->BecameActive();
        else components_[i]->BecameInactive();
    }
    for (size_t i = 0; i < children_.size(); ++i) children_[i]->RefreshActiveInHierarchy();
}

void Node::Attach(std::unique_ptr<Component> component) {
    Component* raw = component.get();
    raw->node_ = this;
    components_.push_back(std::move(component));
    if (activeInHierarchy_) raw->BecameActive();
    Engine::MarkChanged(this);
}

void Node::SetLocalPosition(Vec3 position) { Engine::SetShown(this, localPosition_, position); }

void Node::SetLocalScale(Vec3 scale) { Engine::SetShown(this, localScale_, scale); }

void Node::SetLocalRotation(float degrees) { Engine::SetShown(this, localRotation_, degrees); }

void Node::SetSize(Vec2 size) { Engine::SetShown(this, size_, size); }

Vec2 Node::LocalToWorld(Vec2 local) const {
    // This node's own frame: scale, then rotate, then move to the local position in the parent's frame.
    Vec2 p = Rotate({local.x * localScale_.x, local.y * localScale_.y}, localRotation_);
    p = p + Vec2(localPosition_.x, localPosition_.y);
    return parent_ ? parent_->LocalToWorld(p) : p;
}

Vec2 Node::WorldToLocal(Vec2 world) const {
    Vec2 p = parent_ ? parent_->WorldToLocal(world) : world;
    p = Rotate(p - Vec2(localPosition_.x, localPosition_.y), -localRotation_);
    return {localScale_.x != 0 ? p.x / localScale_.x : 0, localScale_.y != 0 ? p.y / localScale_.y : 0};
}

Vec3 Node::Position() const {
    const Vec2 p = parent_ ? parent_->LocalToWorld({localPosition_.x, localPosition_.y})
                           : Vec2(localPosition_.x, localPosition_.y);
    return {p.x, p.y, localPosition_.z};
}

void Node::SetPosition(Vec3 world) {
    Vec2 local = parent_ ? parent_->WorldToLocal({world.x, world.y}) : Vec2(world.x, world.y);
    SetLocalPosition({local.x, local.y, world.z});
}

Vec2 Node::WorldScale() const {
    const Vec2 own(localScale_.x, localScale_.y);
    if (!parent_) return own;
    const Vec2 up = parent_->WorldScale();
    return {own.x * up.x, own.y * up.y};
}

float Node::WorldRotation() const { return localRotation_ + (parent_ ? parent_->WorldRotation() : 0); }

bool Node::ContainsWorldPoint(Vec2 world) const {
    const Vec2 local = Rotate(world - Vec2(Position().x, Position().y), -WorldRotation());
    const Vec2 scale = WorldScale();
    const float halfW = std::abs(size_.x * scale.x) / 2, halfH = std::abs(size_.y * scale.y) / 2;
    return std::abs(local.x) <= halfW && std::abs(local.y) <= halfH;
}
