#include "platform/Component.h"
#include "platform/Engine.h"
#include "platform/Log.h"
#include "platform/Node.h"
#include "platform/WaitScheduler.h"

Component::~Component() = default;

void Component::SetEnabled(bool enabled) {
    if (enabled == enabled_) return;
    enabled_ = enabled;
    if (!node_ || !node_->ActiveInHierarchy()) return;
    if (enabled) BecameActive();
    else BecameInactive();
    Engine::MarkChanged(node_);
}

bool Component::IsActive() const { return enabled_ && node_ && node_->ActiveInHierarchy(); }

void Component::BecameActive() {
    if (!enabled_) return;
    if (!awoken_) {
        awoken_ = true;
        Awake();
        // Awake may have switched the component off (a second singleton removing itself).
        if (!enabled_ || !node_->ActiveInHierarchy()) return;
    }
    if (enabledCalled_) return;
    enabledCalled_ = true;
    OnEnable();
    if (!started_)
        if (Engine* engine = Engine::Current()) engine->QueueStart(this);
}

void Component::BecameInactive() {
    if (!enabledCalled_) return;
    enabledCalled_ = false;
    OnDisable();
}

void Component::Wait(float seconds, std::function<void()> fn) {
    Engine* engine = Engine::Current();
    if (!engine) {
        Log::Error("Wait without a running engine is ignored");
        return;
    }
    engine->Waits().Add(engine->GameTime() + seconds, alive_, std::move(fn));
}

void Component::CancelWaits() {
    if (Engine* engine = Engine::Current()) engine->Waits().CancelOwnedBy(alive_);
}
