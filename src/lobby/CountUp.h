#pragma once
#include <cstdint>
#include "platform/Component.h"

class Text;

// A coin amount that counts up in its text ("+0" to "+2,000" over a second) and then stays a moment
// before the text hides: how the lobby shows what a reward just paid. Idle once done.
class CountUp : public Component {
public:
    static constexpr float COUNT_SECONDS = 1.0f;
    static constexpr float SHOW_SECONDS = 2.5f;

    Text* text = nullptr;

    void Run(int64_t amount);
    bool IsCounting() const { return counting_; }
    void Update(float dt) override;

private:
    void Show(int64_t value);

    int64_t amount_ = 0;
    float elapsed_ = 0;
    bool counting_ = false;
};
