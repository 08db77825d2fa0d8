#pragma once
#include <string>
#include <vector>
#include "Canvas.h"
#include "WheelValues.h"

class AssetFolder;
class Typesetter;

// The lucky wheel's art: the coin wheel, the multiplier wheel, the pointer and the hub.
class WheelPainter {
public:
    explicit WheelPainter(Typesetter& type) : type(type) {}

    struct Look {
        int size;
        std::vector<std::string> labels;
        Color even, odd;
        // The sector painted gold as the wheel's prize of honour.
        int featured;
        int labelSize;
    };

    Canvas Wheel(const Look& look);
    static Canvas Pointer();
    static Canvas Hub();
    void PaintAll(AssetFolder& out);

    // "50K", "1.5K", "500": the short coin text players know from the lobby.
    static std::string CoinLabel(int64_t coins);

private:
    Typesetter& type;
};
