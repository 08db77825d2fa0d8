#pragma once
#include <functional>
#include <memory>

class Node;
class Renderer;
struct DrawState;

// The base of every game class that lives on a node. The lifecycle follows the node's activity:
// Awake once when first active, OnEnable/OnDisable as it becomes active or inactive, Start once at the
// beginning of the first frame after it became active, Update every frame while active, OnDestroy when
// it goes. The engine calls these; game code only overrides them.
class Component {
public:
    Component() = default;
    virtual ~Component();
    Component(const Component&) = delete;
    Component& operator=(const Component&) = delete;

    Node* GetNode() const { return node_; }
    bool Enabled() const { return enabled_; }
    void SetEnabled(bool enabled);
    // Enabled and on an active node.
    bool IsActive() const;
    bool HasStarted() const { return started_; }
    // Expires when the component is deleted; schedulers and web requests hold it instead of the component.
    std::weak_ptr<void> AliveToken() const { return alive_; }

    // Calls fn after `seconds` of game time. The wait belongs to this component: it is cancelled when the
    // component is destroyed, so fn may capture `this`. Waits run whether or not the node is shown.
    void Wait(float seconds, std::function<void()> fn);
    void CancelWaits();

    virtual void Awake() {}
    virtual void OnEnable() {}
    virtual void OnDisable() {}
    virtual void Start() {}
    virtual void Update(float /*dt*/) {}
    virtual void OnDestroy() {}
    // Widgets draw themselves here; other components draw nothing.
    virtual void Draw(Renderer& /*renderer*/, const DrawState& /*state*/) {}

private:
    friend class Node;
    friend class Engine;
    void BecameActive();
    void BecameInactive();

    Node* node_ = nullptr;
    std::shared_ptr<char> alive_ = std::make_shared<char>(0);
    bool enabled_ = true;
    bool awoken_ = false;
    bool started_ = false;
    bool enabledCalled_ = false;
};
