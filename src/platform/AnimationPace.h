#pragma once

// The pace of a slow animation. A ring that fills over seconds, a pulse, a blinking marker or a loading
// bar looks smooth at 20 to 30 steps a second, and every frame it does not need is one the game neither
// draws nor wakes for: on a phone, battery. The animation's Update calls Step each frame and shows its
// next picture only when Step says so; the engine learns from it when the next step is due and lets the
// loop sleep until then. What moves across the screen (cards, chips, dialogs) runs as tweens, which keep
// the full frame rate.
class AnimationPace {
public:
    // Steps per second of real time: a fast-forwarded table does not make its rings cost more.
    explicit AnimationPace(float stepsPerSecond);

    // Advances by the frame's game time `dt`; true when the animation should show its next step now.
    bool Step(float dt);
    // The next Step is due at once: an animation that starts again shows its first picture without delay.
    void Restart();

private:
    float interval_;
    float sinceStep_;
};
