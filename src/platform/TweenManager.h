#pragma once
#include <cstdint>
#include <memory>
#include <vector>

class Tween;
class Node;

// Steps the running tweens once per frame, in game time. Tweens whose target is gone are dropped.
class TweenManager {
public:
    Tween& Add(std::shared_ptr<Tween> tween);
    // Takes a tween out of the running list so a sequence can own it.
    std::shared_ptr<Tween> Adopt(Tween& tween);
    void Step(float dt);
    void Kill(uint64_t id);
    void KillTweensOf(const Node* node);
    size_t RunningCount() const { return running_.size(); }
    void Clear() { running_.clear(); }

private:
    std::vector<std::shared_ptr<Tween>> running_;
    bool stepping_ = false;
    std::vector<std::shared_ptr<Tween>> added_;
};
