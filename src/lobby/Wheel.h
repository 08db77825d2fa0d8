#pragma once
#include <cstdint>
#include <functional>
#include <vector>
#include "platform/Component.h"

// One wheel of the lucky wheel dialog, on the node that carries its picture. A spin turns the node
// for SPIN_SECONDS with a smooth start and stop and comes to rest with the paid sector under the
// pointer at 12 o'clock: sector i is drawn 360 / totalItem × i degrees clockwise from the top, and the
// node's rotation is counter-clockwise, so resting at that angle brings it to the top.
class Wheel : public Component {
public:
    static constexpr float SPIN_SECONDS = 8;
    static constexpr int32_t MIN_TURNS = 8;
    static constexpr int32_t MAX_TURNS = 11;

    // Number of sectors.
    int32_t totalItem = 8;
    // The value of each sector by index, set in the layout to match the artwork.
    std::vector<int64_t> moneys;
    // How often each sector is drawn, relative to the others (by index, as moneys): every painted
    // sector can come up, the rare ones rarely. A sector without a weight is never drawn.
    std::vector<int32_t> weights;
    // The value of the sector the current spin ends on.
    int64_t value = 0;
    // Told `value` when the spin ends.
    std::function<void(int64_t)> callBack;

    // Spins to sector `index`. `dir` sets direction and speed (about dir × turns full turns; negative is
    // clockwise). The resting angle is that of `index` for odd dir when totalItem is 8.
    void OnSpin(int32_t index, int32_t dir, std::function<void(int64_t)> onStopped);
    // A sector drawn by the weights; 0 for a wheel without weights (logged).
    int32_t DrawSector() const;
    int32_t TotalWeight() const;
    // The value of sector `index`, 0 when the layout has none.
    int64_t ValueOf(int32_t index) const;
    bool IsSpinning() const { return _isStarted; }

    void Update(float dt) override;

private:
    void StopSpin();

    bool _isStarted = false;
    float _startAngle = 0;
    float _finalAngle = 0;
    float _currentLerpRotationTime = 0;
};
