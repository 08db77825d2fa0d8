#pragma once
#include <map>
#include <string>
#include "platform/AnimationPace.h"
#include "platform/Component.h"
#include "platform/Vec3.h"

// Named boolean flags that drive a small built-in animation of the node:
// - Pulse: while the flag is on, the node breathes (a gentle scale pulse) to draw attention.
// - PopOut: when the flag turns on, the node grows, fades out of sight and is hidden.
class Animated : public Component {
public:
    enum class Style { Pulse, PopOut };

    Animated(Style style, std::string flag) : style_(style), flag_(std::move(flag)) {}

    void SetBool(const std::string& flag, bool value);
    bool GetBool(const std::string& flag) const;

    void Awake() override;
    void Update(float dt) override;

private:
    Style style_;
    std::string flag_;
    std::map<std::string, bool> flags_;
    Vec3 restScale_ = Vec3::One();
    float time_ = 0;
    // A breath of 1.2 s looks as smooth at 20 steps a second as at 60, for a third of the frames.
    AnimationPace pulsePace_{20};
};
