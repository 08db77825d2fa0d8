#include "platform/TweenManager.h"
#include <algorithm>
#include "platform/Node.h"
#include "platform/Tween.h"

Tween& TweenManager::Add(std::shared_ptr<Tween> tween) {
    Tween& ref = *tween;
    // Tweens started by a completion callback join after this frame's step.
    (stepping_ ? added_ : running_).push_back(std::move(tween));
    return ref;
}

std::shared_ptr<Tween> TweenManager::Adopt(Tween& tween) {
    for (auto* list : {&running_, &added_}) {
        auto it = std::find_if(list->begin(), list->end(), [&](auto& t) { return t.get() == &tween; });
        if (it != list->end()) {
            std::shared_ptr<Tween> owned = std::move(*it);
            list->erase(it);
            return owned;
        }
    }
    return nullptr;
}

void TweenManager::Step(float dt) {
    stepping_ = true;
    // Callbacks may kill or adopt tweens of this list, so step a snapshot.
    std::vector<std::shared_ptr<Tween>> snapshot = running_;
    for (auto& tween : snapshot) {
        const bool stillRunning = std::find(running_.begin(), running_.end(), tween) != running_.end();
        if (stillRunning && tween->Step(dt)) std::erase(running_, tween);
    }
    stepping_ = false;
    for (auto& tween : added_) running_.push_back(std::move(tween));
    added_.clear();
}

void TweenManager::Kill(uint64_t id) {
    if (id == 0) return;
    for (auto* list : {&running_, &added_}) std::erase_if(*list, [&](auto& t) { return t->HasId(id); });
}

void TweenManager::KillTweensOf(const Node* node) {
    const uint64_t nodeId = node->Id();
    for (auto* list : {&running_, &added_}) std::erase_if(*list, [&](auto& t) { return t->Animates(nodeId); });
}
